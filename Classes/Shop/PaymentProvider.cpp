/*
 * Picks one of two message factories for each card or SMS request, by the provider id that the
 * system manager holds at that moment. No choice is stored here, so a changed provider counts from
 * the next call on. The methods only build messages; sending them is left to the caller.
 */
#include "Shop/PaymentProvider.h"

#include "Engine/Scene/Node.h"
#include "Network/QNSystemManager.h"
#include "Network/TopUp/TopUpMessageFactories.h"
#include "Support/PlatformHelper.h"

namespace tovin {
namespace {

constexpr float kKenRefreshDelay = 5;

}  // namespace

bool PaymentProvider::hasOwnChannel() {
    return QNSystemManager::getInstance()->getProviderID() == kOwnChannelProvider;
}

MessagePtr PaymentProvider::smsTargetRequest(const std::string& refcode) {
    // On this path the request carries no referral code, and refcode goes unused.
    if (hasOwnChannel()) return MWMessageFactory::getMWSMSTarget();
    return BaoKimMessageFactory::getBaoKimSMSTarget(refcode);
}

MessagePtr PaymentProvider::cardRequest(const std::string& network, const std::string& serial, const std::string& code,
                                        const std::string& refcode) {
    if (hasOwnChannel()) return MWMessageFactory::verifyMWCard(network, serial, code, refcode);
    return BaoKimMessageFactory::verifyBaoKimCard(network, serial, code, refcode);
}

void PaymentProvider::composeSMS(Node& owner, const std::string& shortNumber, const std::string& text) {
    // The delay counts from this call, whether or not the player has sent the text by then.
    PlatformHelper::getInstance()->invitetn(shortNumber, text);
    // The action dies with the dialog, and the refresh with it.
    owner.runAction(
        act::sequence(act::delay(kKenRefreshDelay), act::call([] { PlatformHelper::getInstance()->updateKEN(); })));
}

}  // namespace tovin
