/*
 * Checks the text cipher against known results and malformed input, then the reader that splits
 * tables into rows and cells, and finally the project's own tables as the resources hold them. The
 * small table tests pass a function that returns the text, so they need no files, while the last
 * one goes through the world's services.
 */
#include <gmock/gmock.h>

#include "foundation/cipher/text_cipher.h"
#include "foundation/constants/paths.h"
#include "foundation/shared_enums.h"
#include "foundation/tables/master_tables.h"
#include "support/foundation_world.h"

namespace zorvi {
namespace {

using namespace testing;

// Made with: openssl enc -aes-128-cbc -a -A -K KEY_IN_HEX -iv IV_IN_HEX
TEST(TextCipher, MatchesTheOpensslCommandLine) {
    // Key and IV are 16 bytes each, as AES-128-CBC needs. Padding is always added, so an empty
    // text becomes one block and one of exactly 16 bytes becomes two. The third text is 10
    // characters but also 16 bytes in UTF-8, which shows that bytes are what counts.
    const TextCipher cipher("0123456789abcdef", "fedcba9876543210");
    const struct {
        const char *plain, *enciphered;
    } cases[] = {
        {"", "PEks7dlUzDg/PT7pPnKEhA=="},
        {"exactly 16 bytes", "hjqFD1yw96tQhBT7srvC0ioYqlQHVr9kUWznQ9TmKGE="},
        {"火의 劍 Zorvi", "0N4OFo2O/DRRgh96boi65IPTVZIqrdE4EhNABR3lvmE="},
    };
    for (const auto [plain, enciphered] : cases) {
        EXPECT_EQ(cipher.Encode(plain), enciphered);
        EXPECT_EQ(cipher.Decode(enciphered), plain);
        // A line end after the base64 is ignored, as when the text comes from a file.
        EXPECT_EQ(cipher.Decode(enciphered + std::string("\r\n")), plain);
    }
}

TEST(TextCipher, RefusesWhatItDidNotWriteAndStillWorksAfterwards) {
    const TextCipher cipher("0123456789abcdef", "fedcba9876543210");
    // Even the empty string is refused, since an empty text enciphers to a whole block. AAAA is
    // valid base64 but only 3 bytes; the next text is the first block of a two-block result, so it
    // has no padding at its end. The last two have their base64 ending wrong.
    for (const char* text : {"", "-1", "====", "<html>error</html>!!", "AAAA",
                             "hjqFD1yw96tQhBT7srvC0g==", "PEks7dlUzDg/PT7pPnKEhA=A", "PEks7dlUzDg/PT7pPnKEhA"}) {
        EXPECT_THROW(cipher.Decode(text), CipherError) << text;
        // The same object is used after each refusal, so a failed Decode must leave nothing behind
        // in it.
        EXPECT_EQ(cipher.Decode(cipher.Encode("sound")), "sound");
    }
}

TEST(MasterTables, DropBlankLinesAndUnlessToldEmptyCells) {
    const MasterTables tables([](std::string_view) { return "a\t\tb\r\n\r\nc\rd\n"; });
    // A lone carriage return ends a line too, so c and d are separate rows; with the blank line
    // dropped that makes three.
    ASSERT_EQ(tables.Rows("t").size(), 3u);
    EXPECT_THAT(tables.Rows("t")[0].Cells(), ElementsAre("a", "b"));
    EXPECT_THAT(tables.Rows("t", ZorviUtil::EmptyPieces::Keep)[0].Cells(), ElementsAre("a", "", "b"));
}

TEST(MasterTables, ABadCellIsNamed) {
    const MasterTables tables([](std::string_view) { return "first\nwater\t1.5,x\n"; });
    const TableRow& row = tables.Rows("Texts/t")[1];
    EXPECT_EQ(row.EnumAnyCase<ElementType>(0), ElementType::Water);
    EXPECT_THROW(row.Enum<ElementType>(0), std::runtime_error);
    EXPECT_EQ(row.List(1, ',').Float(0), 1.5f);
    // Messages count rows from 1 but cells from 0, so index 1 in Rows is reported as row 2.
    EXPECT_THAT([&] { row.Int(2); }, ThrowsMessage<std::runtime_error>(StrEq("Texts/t, row 2: cell 2 is missing")));
    // A list inside a cell names both places, the cell and the piece within it. Int refuses 1.5
    // instead of cutting it to 1.
    EXPECT_THAT([&] { row.List(1, ',').Int(0); },
                ThrowsMessage<std::runtime_error>(HasSubstr("cell 1: cell 0 (\"1.5\")")));
    EXPECT_THROW(row.EnumAnyCase<ItemWeaponType>(0), std::runtime_error);
}

// An empty cell would move the cells after it one column to the left, and no reader could tell.
TEST(MasterTables, TheBuildEnciphersEveryTableWithoutItsCommentsOrEmptyCells) {
    const support::FoundationWorld world;
    int tableCount = 0;
    for (const std::string& path : world.resources.List("Texts", ".txt")) {
        if (path.starts_with("Texts/Languages/")) continue;
        ++tableCount;
        const bool mayHaveEmptyCells = path == CO::FILE_PATH_CREDIT;
        const auto& rows = world.Get<MasterTables>().Rows(path);
        const auto& rowsWithEmptyCells = world.Get<MasterTables>().Rows(path, ZorviUtil::EmptyPieces::Keep);
        EXPECT_FALSE(rows.empty()) << path;
        for (size_t index = 0; index < rows.size(); ++index) {
            EXPECT_FALSE(rows[index].Text(0).starts_with('#')) << path;
            if (!mayHaveEmptyCells) {
                // The same table is read with empty cells dropped and kept; equal counts mean that
                // the row has none.
                EXPECT_EQ(rows[index].Count(), rowsWithEmptyCells[index].Count()) << path << ", row " << index + 1;
            }
        }
    }
    // Without this, a listing that found no tables would pass, as the loop would check nothing.
    EXPECT_GT(tableCount, 0);
}

}  // namespace
}  // namespace zorvi
