/*
 * Reckons the farm's clock, the price of skipping a wait and the level curve. setSynTime stores an
 * offset, which timenow adds to the local clock. Sums are made in WideInt and narrowed at the end
 * by saturated.
 */
#include "Network/Farm/QNSettingFarm.h"

#include "Network/Farm/FarmNumbers.h"
#include "Support/Utilities.h"

namespace tovin {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kExpPerLevel = 30;
constexpr int kTopLevel = 999;

WideInt localSeconds() {
    return timeNow();
}

}  // namespace

std::int64_t QNSettingFarm::timenow() const {
    return saturated<std::int64_t>(localSeconds() + synTime_);
}

// A second is held back, so that a timer never ends here before it has ended on the server.
void QNSettingFarm::setSynTime(std::int64_t serverTime) {
    synTime_ = saturated<std::int64_t>(serverTime - localSeconds() - 1);
}

int QNSettingFarm::convertTimeToKen(std::int64_t seconds) const {
    if (seconds <= 0) return 0;
    // Rounds up to whole minutes: 61 seconds give (61 + 59) / 60 * 60 = 120.
    const WideInt charged = (WideInt{seconds} + kSecondsPerMinute - 1) / kSecondsPerMinute * kSecondsPerMinute;
    const bool hasRate = kenExchangeRate_ != 0 && timeExchangeRate_ != 0;
    // Multiplying before dividing keeps the fraction until the end. If either rate is zero, each
    // charged second costs one KEN.
    return saturated<int>(hasRate ? charged * kenExchangeRate_ / timeExchangeRate_ : charged);
}

int QNSettingFarm::getMaxEXP(int level) {
    return saturated<int>(WideInt{kExpPerLevel} * level);
}

std::int64_t QNSettingFarm::expFormLevel(int level) {
    const WideInt n = level;
    return saturated<std::int64_t>(5 * n * (n + 1) * (n + 2) + 40 * n);
}

int QNSettingFarm::levelFormExp(std::int64_t exp) {
    // Experience 100 is above 70 for level 1 but not above 200 for level 2, so it gives level 1.
    for (int level = 1; level <= kTopLevel; ++level) {
        if (exp <= expFormLevel(level)) return level - 1;
    }
    return 0;
}

}  // namespace tovin
