/*
 * Checks the storage helpers: text codecs and bounded decompression, a plist reader, a settings
 * store kept in a file, and zip archives. Tests that touch the disk work in a TempFolder of their
 * own. UserDefault is called through static functions, so open(file) decides which store the later
 * calls use, and opening the same path again is how a test sees what was really saved.
 */
#include <gmock/gmock.h>

#include "Engine/Services/Codec.h"
#include "Engine/Services/Plist.h"
#include "Engine/Services/UserDefault.h"
#include "Engine/Services/Zip.h"
#include "tests/Fixtures/ZipOf.h"

namespace tovin::test {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

TEST(Codec, MatchesPublishedValuesAndRefusesNonsense) {
    // The texts cover each remainder of a length divided by three: "f" leaves one byte and two
    // padding signs, "fo" two bytes and one sign, "foobar" none.
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foobar", "Zm9vYmFy"}}) {
        EXPECT_EQ(codec::toBase64(bytes), text);
        EXPECT_EQ(codec::fromBase64(text), bytes);
    }
    // White space is skipped even between groups: "Zm9v" gives "foo" and "Yg==" gives "b".
    EXPECT_EQ(codec::fromBase64(" Zm9v\r\n\tYg==\n"), "foob");
    // In turn: a length that is no multiple of four, padding alone, a single character with too
    // few bits for a byte, data after padding, and a character outside the alphabet.
    for (const char* text : {"Zg=", "====", "Z===", "Zg==Zg==", "Zm9*"}) EXPECT_FALSE(codec::fromBase64(text)) << text;
    EXPECT_EQ(codec::md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
}

TEST(Codec, InflatesBothFramingsWithinABound) {
    // The limit of 3 is exactly the size of "abc", so the bound is inclusive.
    EXPECT_EQ(codec::decompressFromText("eJxLTEoGAAJNASc=", 3), "abc");
    EXPECT_EQ(codec::decompressFromText("H4sIAAAAAAAAA0tMSgYAwkEkNQMAAAA=", 3), "abc");

    const std::string plain(100'000, 'x');
    const std::string packed = codec::deflate(plain);
    EXPECT_EQ(codec::inflate(packed, plain.size()), plain);
    // One byte too few refuses the whole text instead of returning its first 99,999 bytes.
    EXPECT_FALSE(codec::inflate(packed, plain.size() - 1));
    EXPECT_FALSE(codec::inflate(packed.substr(0, packed.size() - 1), plain.size()));
}

TEST(Plist, ReadsPlainValuesAndRefusesOtherDocuments) {
    // The inner dict repeats the key "text", so a reader that flattened nested values would lose
    // the outer one.
    const auto values = Plist::parse(R"(<plist><dict>
        <key>text</key><string>Ngựa &amp; xe</string>  <key>blank</key><string> </string>
        <key>nested</key><dict><key>text</key><string>inner</string></dict>
        <key>speed</key><real>-1.5</real>  <key>wild</key><real>nan</real>
        <key>on</key><true/>  <key>off</key><false/></dict></plist>)");
    ASSERT_TRUE(values);
    EXPECT_EQ(values->getString("text"), "Ngựa & xe");
    EXPECT_EQ(values->getString("blank"), " ");
    EXPECT_EQ(values->getFloat("speed"), -1.5F);
    // The fraction is cut off towards zero; rounding down would give -2.
    EXPECT_EQ(values->getInt("speed"), -1);
    EXPECT_EQ(values->getFloat("wild"), 0);
    EXPECT_TRUE(values->getBool("on"));
    EXPECT_FALSE(values->getBool("off"));

    // Nothing at all, another root, unclosed elements, and a key without a value.
    for (const char* xml : {"", "<html/>", "<plist><dict>", "<plist><dict><key>alone</key></dict></plist>"}) {
        EXPECT_FALSE(Plist::parse(xml)) << xml;
    }
}

TEST(UserDefault, KeepsValuesBetweenRunsForTheOwnerOnly) {
    const TempFolder folder;
    // The folder "new" does not exist yet, so the store has to create it.
    const fs::path file = folder.path() / "new/settings.json";
    // The s suffix keeps the zero byte and the "!" behind it. The byte 0xFF never occurs in UTF-8,
    // so JSON text cannot hold this value unchanged.
    const std::string odd = "Lan \"ơi\"\n\xFF\0!"s;
    UserDefault::open(file);
    UserDefault::setBool("music", false);
    UserDefault::setInt("day", -7);
    UserDefault::setString("name", odd);
    UserDefault::setString("gone", "x");
    UserDefault::remove("gone");

    UserDefault::open(file);
    // The defaults differ from the stored values, so a lost value cannot pass for a kept one.
    EXPECT_FALSE(UserDefault::getBool("music", true));
    EXPECT_EQ(UserDefault::getInt("day"), -7);
    EXPECT_EQ(UserDefault::getString("name"), odd);
    EXPECT_EQ(UserDefault::getString("gone", "none"), "none");
    EXPECT_EQ(UserDefault::getInt("name", 5), 5);
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST(UserDefault, SetsEveryDamagedStoreAsideAndSavesAgain) {
    const TempFolder folder;
    const fs::path file = folder.path() / "settings";
    // JSON that is cut off, valid JSON that is no object, and nesting deep enough to strain a
    // recursive parser.
    const std::string damages[] = {R"({"day": 1)", "[1]", std::string(5000, '[')};
    for (const std::string& damage : damages) {
        folder.write("settings", damage);
        UserDefault::open(file);
        EXPECT_EQ(UserDefault::getInt("day", 9), 9);
    }
    // This works only because the last damaged file has left the path by now; the store then finds
    // a folder where its file belongs.
    fs::create_directories(file / "inside");
    UserDefault::open(file);
    UserDefault::setInt("day", 2);
    UserDefault::open(file);
    EXPECT_EQ(UserDefault::getInt("day"), 2);

    // Later copies are numbered from 2, so no earlier one is overwritten.
    EXPECT_EQ(Files::read(folder.path() / "settings.damaged"), damages[0]);
    EXPECT_EQ(Files::read(folder.path() / "settings.damaged.2"), damages[1]);
    EXPECT_EQ(Files::read(folder.path() / "settings.damaged.3"), damages[2]);
    EXPECT_TRUE(fs::is_directory(folder.path() / "settings.damaged.4/inside"));
}

TEST(Zip, RefusesHostileArchives) {
    // Stored without compression, "payload" stands in the archive as it is and can be altered
    // below while the recorded checksum stays the same.
    const std::string sound = zipOf({{"a", "payload"}}, ZIP_CM_STORE);
    std::string corrupt = sound;
    corrupt[corrupt.find("payload")] = 'P';
    // Each entry fits the limit of 1000 alone, but together they make 1200.
    const std::string sixHundred(600, 'x');
    const std::map<std::string, std::string> archives{
        {"climbing", zipOf({{"a/../../b", "x"}})},
        {"absolute", zipOf({{"/tmp/b", "x"}})},
        {"link", zipOf({{"a", "/etc", S_IFLNK}})},
        {"too large together", zipOf({{"a", sixHundred}, {"b", sixHundred}})},
        {"checksum", corrupt},
        {"cut off", sound.substr(0, sound.size() / 2)},
        {"no bytes", ""},
    };
    // The intact archive passes under the same limit, so the refusals below come from each
    // archive's own flaw.
    EXPECT_TRUE(Zip::parse(sound, 1000));
    for (const auto& [name, archive] : archives) EXPECT_FALSE(Zip::parse(archive, 1000)) << name;
}

TEST(Zip, UnpacksAllOrChangesNoFile) {
    const TempFolder folder;
    const fs::path target = folder.path() / "out";
    // The dots in "b..c" are part of a name, not a step to the parent folder, so the entry is
    // accepted.
    ASSERT_TRUE(Zip::unpack(folder.write("1.zip", zipOf({{"a", "old"}, {"deep/er/b..c", "b"}})), target));
    EXPECT_EQ(Files::read(target / "deep/er/b..c"), "b");

    // "a" could be replaced, but "deep" is already a folder in the target. The failure must leave
    // the old "a" in place.
    EXPECT_FALSE(Zip::unpack(folder.write("2.zip", zipOf({{"a", "new"}, {"deep", "a folder's name"}})), target));
    EXPECT_EQ(Files::read(target / "a"), "old");
    // Just "a" and "deep" remain, with no half-written leftovers beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(target), {}), 2);
}

}  // namespace
}  // namespace tovin::test
