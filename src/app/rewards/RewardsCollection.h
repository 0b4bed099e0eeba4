#pragma once
// The medal collection panel: which medals and eggs are owned (saved in "zuviburg-tambrila"),
// the celebration of each new medal, the two egg celebrations, and the collection view with a
// hint for every slot. Medal ids run from 1 to 12; any other id is ignored.
#include <memory>
#include <optional>
#include <vector>

#include "app/Payload.h"
#include "platform/core/Single.h"
#include "platform/core/Stage.h"
#include "platform/timeline/MovieClip.h"

namespace app::rewards {

class RewardsCollection : public platform::MovieClip {
 public:
  static constexpr const char* CLASS_NAME = "ui::RewardsCollection";
  static constexpr const char* SAVE_FILE = "zuviburg-tambrila";
  static constexpr const char* SAVE_VERSION = "1.1";
  static constexpr int SLOTS = 12;

  static constexpr int MEDAL_FOOD = 1;
  static constexpr int MEDAL_FASHION = 2;
  static constexpr int MEDAL_SHOPPING = 3;
  static constexpr int MEDAL_EXPLORER = 4;
  static constexpr int MEDAL_GREEN = 5;
  static constexpr int MEDAL_SEA_EXPLORER = 6;
  static constexpr int MEDAL_BIOLOGIST = 7;
  static constexpr int MEDAL_CASH = 8;
  static constexpr int MEDAL_PUZZLE = 9;
  static constexpr int MEDAL_TECH = 10;
  static constexpr int MEDAL_SHOW = 11;
  static constexpr int MEDAL_PHOTOGRAPHY = 12;

  // The panel (made from the library on first use, hidden, with the saved lists loaded).
  static std::shared_ptr<RewardsCollection> getInstance();

  bool hasGot(int rewardId) const;
  // 0 opens the collection; a medal id awards that medal with its celebration.
  void show(int rewardId = 0);
  void onEggGot(int n);
  void showHaiTunHaiBao();
  void showGouHuoWanHui();

  const std::vector<int>& rewards() const { return rewardGot; }
  const std::vector<int>& eggs() const { return eggGot; }
  bool clickable() const { return canClick; }
  // The slot being celebrated, if any (tests).
  platform::MovieClip* celebratedSlot() const;

  void constructed() override;
  std::string qualifiedName() const override { return CLASS_NAME; }

 private:
  template <class>
  friend class platform::Single;
  // Undoes what would outlive the instance when it is forgotten.
  void retire();
  struct ItemInfo {
    std::shared_ptr<platform::MovieClip> slot;
    double x = 0, y = 0, rotation = 0;
  };
  void load();
  void save();
  void setupSlots();
  platform::MovieClip* items() const;
  platform::MovieClip* medalSlot(int id) const;
  platform::MovieClip* eggSlot(int id) const;
  void onAddedToStage(platform::Event&);
  void onRemovedFromStage(platform::Event&);
  void layout(Payload&);
  void doLayout();
  void onSlotClick(platform::Event& e);
  void onBackClick(platform::Event&);
  void onCloseClick(platform::Event&);
  void showBackButton();
  double backTargetY() const;
  void onEffectEnd();
  void returnSlot();
  void onPartyPress(platform::Event& e);
  void onHaiTunEnd();

  std::vector<int> rewardGot;
  std::vector<int> eggGot;
  bool canClick = false;
  std::optional<ItemInfo> itemInfo;
  std::shared_ptr<platform::Sprite> backdrop_;
  std::shared_ptr<platform::MovieClip> haiTunHaiBao_;
  std::shared_ptr<platform::MovieClip> party_;
  bool onStage_ = false;
};

}  // namespace app::rewards
