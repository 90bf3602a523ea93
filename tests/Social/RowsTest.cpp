// Rows that lists reuse for one player after another.
#include "CustomControl/KVInvitePlay.h"
#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Support/QNFileCacheManager.h"
#include "tests/Social/SocialFixture.h"

namespace tovin::test {
namespace {

using Rows = SocialTest;

Ref<QNNewFriend> player(const std::string& name, int avatar) {
    auto person = makeRef<QNNewFriend>();
    person->setUserName(name);
    person->setAvatar(avatar);
    return person;
}

TEST_F(Rows, AReusedInvitationRowNeverKeepsTheFaceOfThePlayerBefore) {
    const std::string cached = QNFileCacheManager::getInstance()->getPathFromURL(avatarURL(101));
    ASSERT_TRUE(Files::write(cached, Files::read(kDefaultAvatar).value_or("")) || Files::exists(cached));

    const auto row = MainScene::running()->add(ui::make<KVInvitePlay>().at(300, 300).z(20));
    row->setUserInfo(player("Mai", 101).get());
    driver.sleep(1);
    EXPECT_TRUE(driver.find(Target::picture(cached)));

    row->setUserInfo(player("Wei", 7).get());
    EXPECT_FALSE(driver.find(Target::picture(cached)));
    EXPECT_TRUE(driver.find(Target::picture(kDefaultAvatar)));

    // The version was asked for already, so only the cached picture can stand in.
    row->setUserInfo(player("Mai", 101).get());
    EXPECT_TRUE(driver.find(Target::picture(cached)));
}

}  // namespace
}  // namespace tovin::test
