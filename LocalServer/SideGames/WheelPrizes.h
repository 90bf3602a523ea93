// The twelve prizes behind the lucky wheel's cards, and the draw among them.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "LocalServer/Core/Random.h"
#include "LocalServer/Core/Text.h"
#include "LocalServer/Store/Accounts.h"

namespace tovin::server::wheel {

// What a prize does. The client knows 4 as the blank and 7 as a prize that is not boasted about.
enum class PrizeKind { Ken = 1, GiftCode = 2, Blank = 4, ExtraSpin = 7 };

struct Prize {
    std::int64_t id;
    PrizeKind kind;
    // The picture's name on the client, for a language that groups figures with points (see pictureIn).
    std::string_view picture;
    Ken ken;
    // In hundredths of a per cent; the twelve add up to 10,000.
    int chance;
    Text name;
    Text description;
};

// The client marks the prize whose code it is to show by this number.
constexpr int kGiftCodeMark = 2;
constexpr std::size_t kPrizeCount = 12;

constexpr std::string_view kCommaGrouped = "_comma";

const std::array<Prize, kPrizeCount>& prizes();
// The name of the prize's picture for a player of the language. A card of a thousand KEN or more has its amount drawn
// on it, grouped as the player's language groups figures: 20.000 in Vietnamese and German, 20,000 in English and
// Chinese, whose picture's name ends in kCommaGrouped.
std::string pictureIn(const Prize& prize, Language language);
const Prize& draw(Random& random);

}  // namespace tovin::server::wheel
