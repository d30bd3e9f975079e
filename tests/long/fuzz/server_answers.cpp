// Any answer, as cipher text or as the JSON inside, is read or refused with an exception.

#include "foundation/cipher/text_cipher.h"
#include "foundation/foundation.h"
#include "foundation/server/server_records.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using namespace zorvi;
    static const ReleaseSettings release = LoadReleaseSettings();
    static const TextCipher cipher(release.AES128_KEY, release.AES128_IV);
    const std::string_view answer(reinterpret_cast<const char*>(data), size);

    const std::function<void()> readers[] = {
        [&] { cipher.Decode(answer); },
        [&] { ServerRecords::ReadRestoreData(answer); },
        [&] { ServerRecords::ReadPresentItemData(answer); },
        [&] { ServerRecords::ReadAppVersionInfo(answer, Platform::Android); },
        [&] { ServerRecords::ReadServerDateTimeData(answer); },
    };
    for (const auto& read : readers) {
        try {
            read();
        } catch (const std::exception&) {
            // The client turns this into its error text.
        }
    }
    return 0;
}
