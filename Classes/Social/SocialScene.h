// The social screen: friends, messages and events in three tabs, with the ways to find and invite more friends.
#pragma once

#include "CustomControl/KVControlCheckBox.h"
#include "CustomControl/KVGridView.h"
#include "Screen/MainLayer.h"
#include "Screen/MainScene.h"
#include "Social/ProfileHeader.h"
#include "Support/QNCallback.h"

namespace tovin {

// Changes what MainScene does on entering and on the back key, and adds no state of its own. The
// tabs, the tables and the login results are held by SocialLayer.
class SocialScene : public MainScene {
public:
    void onEnter() override;
    void keyBackClicked() override;
};

// One object answers the table queries and takes the Facebook and Google Plus results, so the
// friend ids and the login state are within reach of whichever callback comes in.
class SocialLayer : public MainLayer,
                    public TableViewDataSource,
                    public TableViewDelegate,
                    public FacebookCallback,
                    public GooglePlusCallback {
public:
    enum class Tab { Friends, Messages, Events };

    void onEnter() override;
    void onProcessReceive(const SceneEvent& event) override;

    // Each query carries its table, so a single data source can tell several tables apart.
    int numberOfCells(TableView& table) override;
    Size cellSize(TableView& table, int index) override;
    Ref<TableViewCell> cellAtIndex(TableView& table, int index) override;

    int getNextLoginAction() const { return nextLoginAction_; }
    void setNextLoginAction(int action) { nextLoginAction_ = action; }
    // Hands out the member itself, not a copy. A caller that keeps the reference sees later
    // changes, and its iterators may become invalid when the list changes.
    const std::vector<int>& getFriendIds() const { return friendIds_; }

    void closeTouchUpInsideAction();
    void kenTouchUpInsideAction();
    void addFriendTouchUpInsideAction();
    void addFriendFBTouchUpInsideAction();
    void addFriendGGTouchUpInsideAction();
    void feedbackTouchUpInsideAction();
    // The tab handlers take no argument, so each one fixes its Tab here and all three meet in
    // switchTab().
    void tabFriendTouchUpInsideAction() { switchTab(Tab::Friends); }
    void tabMessTouchUpInsideAction() { switchTab(Tab::Messages); }
    void tabEventTouchUpInsideAction() { switchTab(Tab::Events); }
    // Both login buttons share relogin() and differ only in the action they pass: 3 here, 2 for
    // Facebook.
    void loginGTouchUpInsideAction() { relogin(kGoogle); }
    void loginFBTouchUpInsideAction() { relogin(kFacebook); }

    void didAuthenticateWithFB(const std::string& token) override;
    void didNotAuthenticateWithFB() override;
    void didGetFriendList(const std::string& list) override;
    void didNotGetFriendList() override;
    void didInviteFriend() override;
    void didNotInviteFriend() override;
    void didAuthenticateWithGP(const std::string& token, const std::string& id) override;
    void didNotAuthenticateWithGP() override;

private:
    static constexpr int kFacebook = 2;
    static constexpr int kGoogle = 3;

    void addFrame();
    void addTables();
    void addTabs();
    void addButtons();
    void sendRequests();

    void switchTab(Tab tab);
    void reloadFriends();
    void relogin(int action);
    void onLoggedIn(int userId);
    void onLoggedOut();
    void clearFacebookCallback();
    void clearGoogleCallback();

    std::vector<int> friendIds_;
    ProfileHeader header_;
    Ref<KVGridView> friendTable_;
    Ref<KVGridView> messageTable_;
    Ref<KVGridView> eventTable_;
    // One box for each value of Tab, so a further tab needs a longer array as well as a new
    // enumerator.
    Ref<KVControlCheckBox> tabs_[3];
    Ref<Button> addFriendButton_;
    Ref<Button> inviteButton_;
    // Starts at 0, which is neither kFacebook (2) nor kGoogle (3). setNextLoginAction() stores
    // whatever number it is given.
    int nextLoginAction_ = 0;
    // From a login button until the screen leaves.
    bool relogging_ = false;
};

}  // namespace tovin
