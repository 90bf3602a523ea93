/*
 * Copies an account over another, numbers always and texts only where the other has them.
 */
#include "Network/Model/GameModel/QNPlayerProfile.h"

namespace tovin {

void QNPlayerProfile::copyAccount(const QNPlayerProfile& other) {
    userId_ = other.userId_;
    seatNumber_ = other.seatNumber_;
    gender_ = other.gender_;
    avatar_ = other.avatar_;
    ken_ = other.ken_;
    if (other.username_) username_ = other.username_;
    // getFullname() falls back to the user name, so an other with only the user name "lan" gives
    // us "lan" as full name.
    if (other.fullname_ || other.username_) fullname_ = other.getFullname();
    if (other.birthday_) birthday_ = other.birthday_;
    if (other.phone_) phone_ = other.phone_;
    if (other.idCard_) idCard_ = other.idCard_;
    if (other.address_) address_ = other.address_;
    if (other.email_) email_ = other.email_;
}

}  // namespace tovin
