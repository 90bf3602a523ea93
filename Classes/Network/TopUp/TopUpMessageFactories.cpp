/*
 * Builds the requests of the payment channels. Each method passes its channel as the command, then
 * a subcommand and its arguments to makeMessage, which writes them into a new message in that
 * order. Ints become four bytes and texts a two-byte count with their bytes, so the argument types
 * here decide the wire layout. Sending is left to the caller.
 */
#include "Network/TopUp/TopUpMessageFactories.h"

#include "Network/TopUp/TopUpSubcommands.h"

namespace tovin {

MessagePtr AndroidIABMessageFactory::getIABItemListMessage(int platform) {
    return makeMessage(TopUpChannel::AndroidIAB, StoreSubcommand::ItemList, platform);
}

MessagePtr AndroidIABMessageFactory::verifyIABPurchaseMessage(std::string_view first, std::string_view second,
                                                              std::string_view third, std::string_view fourth) {
    // All four are plain texts, so the compiler won't notice two that are swapped. An empty one
    // still takes its two count bytes and keeps its place.
    return makeMessage(TopUpChannel::AndroidIAB, StoreSubcommand::Verify, first, second, third, fourth);
}

MessagePtr IOSIAPMessageFactory::getIAPItemListMessage(int platform) {
    // The subcommand is 10000, as in the Android list request; the command tells the two apart.
    return makeMessage(TopUpChannel::IOSIAP, StoreSubcommand::ItemList, platform);
}

MessagePtr IOSIAPMessageFactory::verifyIAPReceiptMessage(std::string_view first, std::string_view second,
                                                         std::string_view third) {
    return makeMessage(TopUpChannel::IOSIAP, StoreSubcommand::Verify, first, second, third);
}

MessagePtr AppotaMessageFactory::getAppotaCallbackMessage(int first, int second) {
    return makeMessage(TopUpChannel::Appota, AppotaSubcommand::Callback, first, second);
}

MessagePtr BaoKimMessageFactory::verifyBaoKimCard(std::string_view network, std::string_view serial,
                                                  std::string_view code, std::string_view refcode) {
    return makeMessage(TopUpChannel::BaoKim, CardSubcommand::VerifyCard, network, serial, code, refcode);
}

MessagePtr BaoKimMessageFactory::getBaoKimSMSTarget(std::string_view refcode) {
    return makeMessage(TopUpChannel::BaoKim, CardSubcommand::SmsTarget, refcode);
}

MessagePtr MWMessageFactory::verifyMWCard(std::string_view network, std::string_view serial, std::string_view code,
                                          std::string_view refcode) {
    return makeMessage(TopUpChannel::MW, CardSubcommand::VerifyCard, network, serial, code, refcode);
}

MessagePtr MWMessageFactory::getMWSMSTarget() {
    // No fields follow, so the body is eight bytes: the command and the subcommand.
    return makeMessage(TopUpChannel::MW, CardSubcommand::SmsTarget);
}

}  // namespace tovin
