/*
 * Credits KEN for store purchases, cards and text messages, each time as a transfer from the
 * house. Purchases and cards are recorded in hub_.redeemed so that each pays once, and the record
 * is made by a callback given to the transfer. A text message is matched to its player by a target
 * handed out earlier by sendSmsTarget and used up by receiveSms. Store purchases have a second
 * step: after the payment the client is told, on a timer, to consume them.
 */
#include "LocalServer/Shop/TopUpService.h"

#include <algorithm>

#include "LocalServer/Records.h"
#include "LocalServer/Store/Secrets.h"

namespace tovin::server {
namespace {

using namespace std::chrono_literals;

// One offer in the store. A price of 9'900 stands for 0.99 dollars.
struct Package {
    std::string_view productId;
    // Dollars times 10000, as the stores count.
    int price;
    // The amount credited. The description repeats it as text in each language, so both must
    // change together.
    Ken ken;
    Text name;
    Text description;
};

// clang-format off
const Package kPackages[] = {
    {"tovin.ken.small", 9'900, 50'000, {"Handful", "Một nắm", "一小把", "Handvoll"},
     {"50,000 KEN", "50.000 KEN", "50,000 KEN", "50.000 KEN"}},
    {"tovin.ken.pouch", 19'900, 120'000, {"Pouch", "Túi nhỏ", "钱袋", "Beutel"},
     {"120,000 KEN", "120.000 KEN", "120,000 KEN", "120.000 KEN"}},
    {"tovin.ken.stack", 49'900, 350'000, {"Stack", "Chồng xu", "一摞", "Stapel"},
     {"350,000 KEN", "350.000 KEN", "350,000 KEN", "350.000 KEN"}},
    {"tovin.ken.sack", 99'900, 800'000, {"Sack", "Bao tải", "一袋", "Sack"},
     {"800,000 KEN", "800.000 KEN", "800,000 KEN", "800.000 KEN"}},
    {"tovin.ken.chest", 199'900, 2'000'000, {"Chest", "Rương", "宝箱", "Truhe"},
     {"2,000,000 KEN", "2.000.000 KEN", "2,000,000 KEN", "2.000.000 KEN"}},
};
// clang-format on

// A short number of the payment configuration, and what a message to it brings.
constexpr std::pair<std::string_view, Ken> kSmsPrices[] = {{"8185", 10'000}, {"8285", 20'000}, {"8585", 50'000}};

// What a card pays, whatever its serial and code.
constexpr Ken kCardKen = 50'000;
constexpr std::size_t kShortestCardNumber = 10;
constexpr std::size_t kLongestCardNumber = 15;
// The least time between two consume messages to the same player.
constexpr auto kConsumeSpacing = 600ms;

constexpr Text kBadCard{"That card is not valid.", "Thẻ không hợp lệ.", "该卡无效。", "Diese Karte ist ungültig."};
constexpr Text kUsedCard{"That card has been used already.", "Thẻ này đã được sử dụng.", "该卡已被使用。",
                         "Diese Karte wurde schon benutzt."};
constexpr Text kUnknownPackage{"The store does not sell that.", "Cửa hàng không bán gói này.", "商店不出售该套餐。",
                               "Das verkauft der Store nicht."};

// Accepts 10 to 15 characters, both ends included, all of them digits. Comparing with '0' and '9'
// keeps out signs, spaces and letters.
bool looksLikeCardNumber(const std::string& text) {
    return text.size() >= kShortestCardNumber && text.size() <= kLongestCardNumber &&
           std::ranges::all_of(text, [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

TopUpService::TopUpService(Hub& hub) : Service(hub) {
    hub.router.add(Command::Store, StoreCode::Packages, this, &TopUpService::sendPackages, Access::Anyone);
    hub.router.add(Command::Store, StoreCode::Verify, this, &TopUpService::verifyPurchase);
    // Both card commands get the same two handlers. Each handler keeps its own copy of channel, so
    // the answer goes out under the command that was asked.
    for (const Command channel : {Command::Card, Command::OwnChannelCard}) {
        hub.router.add(channel, CardCode::Verify, [this, channel](Client& client, Message& request) {
            // The first text of the request is read and dropped, because the reads advance through
            // the message: without this one, serial would receive the wrong field.
            request.readStringUTF();
            const std::string serial = request.readStringUTF();
            const std::string code = request.readStringUTF();
            verifyCard(client, channel, serial, code);
        });
        hub.router.add(channel, CardCode::SmsTarget,
                       [this, channel](Client& client, Message&) { sendSmsTarget(client, channel); });
    }
}

// The platform is part of the request but does not affect the answer: the same packages go to all
// clients.
void TopUpService::sendPackages(Client& client, int /*platform*/) {
    Message reply(Command::Store, StoreCode::Packages);
    writeList(reply, kPackages, [&](Message& message, const Package& package) {
        message.write(package.productId, package.price, client.englishField(package.name),
                      client.vietnameseField(package.name));
        message.write(client.englishField(package.description), client.vietnameseField(package.description), "tovin",
                      package.ken);
    });
    client.send(reply);
}

// A purchase pays once, by its token, as soon as it is verified; the store keeps it pending until the client is told
// to consume it. A token that has paid already, as a pending purchase sent again after a login, is only told to be
// consumed.
void TopUpService::verifyPurchase(Client& client, const std::string& store, const std::string& productId,
                                  const std::string& token, const std::string& /*extra*/) {
    // The amount comes from this table and not from the request, so the client names only the
    // product.
    const auto package = std::ranges::find(kPackages, productId, &Package::productId);
    if (package == std::end(kPackages)) return client.refuse(kUnknownPackage);
    if (token.empty()) return client.refuse(refusal::kBadRequest);
    const int userId = client.userId();
    // The token is the purchase's proof, so only its hash is kept.
    const std::string proof = hashSecret(fmt::format("{}\n{}\n{}", store, productId, token));
    // A token that was redeemed before skips the payment, but still gets the confirmation and the
    // consume message below.
    if (!hub_.redeemed.isRedeemed(Redeemed::Kind::Purchase, proof)) {
        const auto claim = [&] {
            hub_.redeemed.claim(Redeemed::Kind::Purchase, proof, userId, wallTimeIn<std::chrono::seconds>());
        };
        if (!hub_.bank.transfer(kHouse, userId, package->ken, "store", claim))
            return client.refuse(refusal::kBadRequest);
    }
    client.send(Command::Store, StoreCode::Verify);

    const auto now = Clock::current().now();
    auto& slot = nextConsumeSlot_[userId];
    // With verifications at 0, 100 and 100 ms, the first has no delay and moves the slot to 600.
    // The second waits 500 and moves it to 1,200, and the third waits 1,100, so the messages leave
    // at 0, 600 and 1,200. Once the slot has passed, the difference is negative and max makes it
    // zero.
    const auto delay = std::max(slot - now, Clock::Duration{});
    slot = now + delay + kConsumeSpacing;
    // Removes the timers that have done their work, so the list does not grow with each purchase.
    std::erase_if(consumeAnswers_, [](const Timer& timer) { return !timer.isPending(); });
    // Keeps the user id and not the client, which may be gone when the timer fires. The reference
    // to the package stays valid because it points into the static table, not at the local
    // iterator.
    consumeAnswers_.push_back(hub_.timers.after(delay, [this, userId, &package = *package] {
        hub_.clients.send(userId, Command::Store, StoreCode::Consume, package.productId);
    }));
}

void TopUpService::verifyCard(Client& client, Code channel, const std::string& serial, const std::string& code) {
    if (!looksLikeCardNumber(serial) || !looksLikeCardNumber(code)) return client.refuse(kBadCard);
    // A card is recorded by its serial alone, so the same serial with another code counts as used.
    if (hub_.redeemed.isRedeemed(Redeemed::Kind::Card, serial)) return client.refuse(kUsedCard);
    const auto claim = [&] {
        hub_.redeemed.claim(Redeemed::Kind::Card, serial, client.userId(), wallTimeIn<std::chrono::seconds>());
    };
    if (!hub_.bank.transfer(kHouse, client.userId(), kCardKen, "card", claim)) return client.refuse(kBadCard);
    client.send(channel, CardCode::Verify);
}

// Hands out the word that a player must put into the text message. For user 42 and the number 1234
// it is TV42001234, as the number is padded to six digits. The loop draws again while the word is
// already waiting for a message.
void TopUpService::sendSmsTarget(Client& client, Code channel) {
    std::string target;
    do {
        // Long enough for the client, which takes a shorter one for none.
        target = fmt::format("TV{}{:06}", client.userId(), hub_.random.between(0, 999'999));
    } while (smsTargets_.contains(target));
    // Earlier targets of the same player are left in place, so each stays usable until a message
    // brings it in.
    smsTargets_[target] = client.userId();
    client.send(channel, CardCode::SmsTarget, true, target);
}

bool TopUpService::receiveSms(const std::string& shortNumber, const std::string& text) {
    const auto price = std::ranges::find(kSmsPrices, shortNumber, &std::pair<std::string_view, Ken>::first);
    // The target is the last word of the message: after "GO TV42001234" the search starts behind
    // the space. Without a space, find_last_of gives npos, and adding 1 wraps to 0, so the whole
    // text is taken. A space at the end leaves an empty word, which matches no target.
    const auto target = smsTargets_.find(text.substr(text.find_last_of(' ') + 1));
    if (price == std::end(kSmsPrices) || target == smsTargets_.end()) return false;
    // Copied out first, because the erase below makes the iterator invalid.
    const int userId = target->second;
    // A target serves for one message; the next one needs a new target.
    smsTargets_.erase(target);
    return hub_.bank.transfer(kHouse, userId, price->second, "sms");
}

}  // namespace tovin::server
