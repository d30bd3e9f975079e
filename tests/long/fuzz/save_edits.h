#pragma once

#include <map>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

namespace fuzz {

/// Random bytes would never get past the first key of a save or the first cell of a table. So the targets start
/// from a sound one, and read their input as a list of changes to it.

/// A value that is likely to lie on some limit, or any text.
inline std::string TakeValue(FuzzedDataProvider& input) {
    static const char* const EDGES[] = {"",
                                        "0",
                                        "-1",
                                        "1",
                                        "2",
                                        "3",
                                        "6",
                                        "15",
                                        "38",
                                        "99",
                                        "500",
                                        "9999",
                                        "True",
                                        "False",
                                        "2147483647",
                                        "-2147483648",
                                        "4294967296",
                                        "9223372036854775807",
                                        "NaN",
                                        "1e38",
                                        "0000000",
                                        "0002000",
                                        "1000000",
                                        "2200000",
                                        "7013000",
                                        "505020",
                                        "9999-12-31 23:59:59"};
    return input.ConsumeBool() ? input.PickValueInArray(EDGES) : input.ConsumeRandomLengthString(40);
}

template <class Items>
auto& TakeOneOf(FuzzedDataProvider& input, Items& items) {
    return *std::next(items.begin(), input.ConsumeIntegralInRange<int>(0, static_cast<int>(items.size()) - 1));
}

/// The keys of a save, by what is left of them without their digits: one gold count is as likely to be picked as
/// any of hundreds of kill counts.
class KeyFamilies {
public:
    void Add(const std::string& key) {
        std::string family = key;
        std::erase_if(family, [](char letter) { return letter >= '0' && letter <= '9'; });
        families[family].push_back(key);
    }

    const std::string& Take(FuzzedDataProvider& input) const {
        return TakeOneOf(input, TakeOneOf(input, families).second);
    }

private:
    std::map<std::string, std::vector<std::string>> families;
};

/// Forms of damage, or of what it left, as hashes. The fuzzer's changes often come to one met before, and each needs
/// trying only once.
class Seen {
public:
    /// True the first time.
    bool First(std::string_view form) { return hashes.insert(std::hash<std::string_view>()(form)).second; }

private:
    std::unordered_set<size_t> hashes;
};

}  // namespace fuzz
