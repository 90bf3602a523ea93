/*
 * Runs the helper functions on inputs with known results, many of them at the edges: empty,
 * negative or out-of-range values and amounts too large for 32 bits. The random numbers follow the
 * seed set before them, and the referral code is read from the package root.
 */
#include <gmock/gmock.h>

#include <climits>

#include "Engine/Services/Files.h"
#include "Support/Utilities.h"
#include "tests/Fixtures/TempFolder.h"

namespace tovin::test {
namespace {

using testing::ElementsAre;

TEST(Utilities, CutsSplitsAndFormatsTexts) {
    // The limit counts bytes, dots included: 10 leaves 7 letters. In the Vietnamese name 9 leaves
    // 6, which falls inside the three bytes of ễ, so the cut goes back to 4. A limit of 2, less
    // than the dots need, adds them to the whole text.
    const std::vector<std::tuple<const char*, int, const char*>> cuts{{"abcdefghijkl", 10, "abcdefg..."},
                                                                      {"abcdefghij", 10, "abcdefghij"},
                                                                      {"Nguyễn Văn", 9, "Nguy..."},
                                                                      {"abc", 2, "abc..."},
                                                                      {"abc", -1, "abc"}};
    for (const auto& [text, bytes, cut] : cuts) EXPECT_EQ(subString(text, bytes), cut);

    EXPECT_THAT(split("a, , b, ", ", ", true), ElementsAre("a", "", "b", ""));
    EXPECT_THAT(split("a,,b,", ",", false), ElementsAre("a", "b"));
    EXPECT_THAT(split("", ",", true), ElementsAre(""));
    EXPECT_THAT(split("", "", false), ElementsAre(""));

    EXPECT_EQ(formatText("%s: %d", std::string("Lan"), 1LL << 40), "Lan: 1099511627776");
    EXPECT_EQ(formatText("%d of %s", 1), "%d of %s");
}

TEST(Utilities, CacheNamesStayAsStored) {
    EXPECT_EQ(hasdcode(""), "0");
    EXPECT_EQ(hasdcode("ab"), "1090545169");
    EXPECT_EQ(hasdcode("http://host/0.png"), "m646803172");
}

TEST(Utilities, StakeLadderClimbsAndSaturates) {
    // Cut to 32 bits this would be 100 and land on step 0, so it shows that the fortune is
    // limited, not truncated.
    constexpr std::int64_t kFortune = (1LL << 32) + 100;
    const std::map<std::int64_t, int> steps{{199, 0},      {200, 1},        {201, 2},      {500, 2},      {1'000, 3},
                                            {1'001, 4},    {5'001, 5},      {99'999, 5},   {100'000, 14}, {299'999, 15},
                                            {999'999, 22}, {1'000'000, 23}, {kFortune, 23}};
    for (const auto& [ken, step] : steps) EXPECT_EQ(calculatorMaxSlider(ken), step) << ken;

    const std::map<int, int> stakes{{-1, 0},       {3, 500},      {6, 10'000},     {7, 20'000},
                                    {15, 100'000}, {16, 200'000}, {24, 1'000'000}, {INT_MAX, INT_MAX}};
    for (const auto& [step, stake] : stakes) EXPECT_EQ(calculatorBetKenWithSlider(step), stake) << step;

    // Half the KEN, cut towards zero to a full hundred: 12,345 gives 6,172 and so 6,100. The
    // fortune is first limited to 2,147,483,647, half of which is 1,073,741,823.
    const std::map<std::int64_t, int> halves{{-300, -100}, {199, 0}, {12'345, 6'100}, {kFortune, 1'073'741'800}};
    for (const auto& [ken, stake] : halves) EXPECT_EQ(calculatorBetKEN(ken), stake) << ken;
}

TEST(Utilities, TurnsSeatsAndGradesRewards) {
    // Going from 2 to 1 round four seats passes 3 and 0, hence 3 steps. Seats 7 and 9 give the
    // same as 3 would, and -1 gives 0.
    for (const auto& [from, seat, steps] : {std::array{2, 2, 0}, {2, 1, 3}, {1, 9, 2}, {1, -1, 0}, {7, 1, 2}}) {
        EXPECT_EQ(realSeatNumber(from, seat, 4), steps) << from << " to " << seat;
    }
    for (const auto& [amount, of, grade] :
         {std::array{4, 10, 1}, {5, 10, 2}, {8, 10, 3}, {1, 1, 3}, {2, 1, 4}, {0, 0, 4}}) {
        EXPECT_EQ(getAnimExpAndKENIndex(amount, of), grade) << amount << " of " << of;
    }
}

TEST(Utilities, RandomNumbersReachBothBoundsAndRepeatWithTheSeed) {
    const auto draw = [](std::uint32_t seed) {
        seedRandomNumbers(seed);
        std::vector<int> numbers(50);
        for (int& number : numbers) number = random_number(5, 3);
        return numbers;
    };
    const auto numbers = draw(1);
    EXPECT_THAT(std::set(numbers.begin(), numbers.end()), ElementsAre(3, 4, 5));
    EXPECT_EQ(draw(1), numbers);
    EXPECT_NE(draw(2), numbers);
}

TEST(Utilities, ReferralCodeLiesBetweenTheColons) {
    const TempFolder package;
    Files::setPackageRoot(package.path());
    // The code ends at a second colon, or else runs to the end of the text, line break included;
    // without a colon it is empty.
    for (const auto& [text, code] : {std::pair{"ref:abc\n", "abc\n"}, {"ref:abc:more", "abc"}, {"ref", ""}}) {
        package.write("app.properties", text);
        EXPECT_EQ(getRefcode(), code);
    }
}

}  // namespace
}  // namespace tovin::test
