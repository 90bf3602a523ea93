// Rows that lists reuse for one player after another.
#include "CustomControl/KVInvitePlay.h"
#include "CustomControl/RemotePicture.h"
#include "Engine/Services/Files.h"
#include "Network/Model/GameModel/QNFriend.h"
#include "Social/QNMessItem.h"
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
    // The default picture's bytes are enough here, because the test tells the two apart by path
    // and not by content. If writing fails, a file left there earlier will do.
    ASSERT_TRUE(Files::write(cached, Files::read(kDefaultAvatar).value_or("")) || Files::exists(cached));

    const auto row = MainScene::running()->add(ui::make<KVInvitePlay>().at(300, 300).z(20));
    row->setUserInfo(player("Mai", 101).get());
    driver.sleep(1);
    EXPECT_TRUE(driver.find(Target::picture(cached)));

    row->setUserInfo(player("Wei", 7).get());
    // No time passes between setting the player and looking, so the row must drop the old face
    // within setUserInfo itself and not when a new picture arrives.
    EXPECT_FALSE(driver.find(Target::picture(cached)));
    EXPECT_TRUE(driver.find(Target::picture(kDefaultAvatar)));

    // The version was asked for already, so only the cached picture can stand in.
    row->setUserInfo(player("Mai", 101).get());
    EXPECT_TRUE(driver.find(Target::picture(cached)));
}

TEST_F(Rows, AMessageWrapsInsideItsCardBesideTheButton) {
    const std::string text =
        "A long note from the team, which has to wrap over several lines to fit inside its card and leave the button "
        "its room.";
    for (const bool withButton : {false, true}) {
        const auto row = MainScene::running()->add(ui::make<QNMessItem>().at(200, 200).z(20));
        // The same text goes through both ways of filling the card, with the button and without
        // it.
        if (withButton) {
            row->setDoitInfo(0, "Admin", text);
        } else {
            row->setMessInfo(0, "Admin", text);
        }
        // One short step lets the row lay itself out before its boxes are measured.
        driver.sleep(0.1);
        const auto label = driver.find(Target::text(text));
        ASSERT_TRUE(label);
        const Rect card = row->getWorldBox();
        const Rect words = label->getWorldBox();
        EXPECT_GE(card.size().width, 400);
        EXPECT_GE(words.x, card.x);
        EXPECT_LE(words.right(), card.right());
        EXPECT_LE(words.top(), card.top());
        EXPECT_GE(words.y, card.y);
        if (withButton) {
            const auto button = driver.find(Target::text(ui::text("doit")));
            ASSERT_TRUE(button);
            // The words must end where the button begins or earlier, which is stricter than
            // staying inside the card.
            EXPECT_LE(words.right(), button->getWorldBox().x);
        }
        // Both rounds use the same text, so a row left behind could be the one that the next
        // search finds.
        row->removeFromParent();
    }
}

}  // namespace
}  // namespace tovin::test
