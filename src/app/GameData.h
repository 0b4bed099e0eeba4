#pragma once
// Game-wide state: the stage, the language, the current floor, the pirate-ship flag (saved in
// "tidemoor_unlock"), the food channel, the medal counters of this run and the platform tests.
#include <string>
#include <vector>

#include "app/FoodListener.h"
#include "app/Listener.h"
#include "platform/core/Stage.h"

namespace app {

class GameData {
 public:
  static constexpr int LANG_EN = 1;
  static constexpr int LANG_CN = 2;
  static constexpr int LANG_TW = 3;
  static constexpr const char* UNLOCK_FILE = "tidemoor_unlock";

  // Defined beside their reset in GameData.cpp, so that any use links the reset in.
  static platform::Stage* stage;
  // 1 English, 2 Simplified Chinese, 3 Traditional Chinese: also every localised clip's frame.
  static int lang;
  static int floor;
  static bool isBoatUnlocked;
  static FoodListener foodListener;
  static Listener escalatorPersonListener;
  static int packCount;
  static std::vector<std::string> fishes;

  // Loads the pirate-ship flag and chooses the language (from the system facts).
  static void init();
  // The language for a system language code: "zh-cn" gives 2, "zh-tw" 3, anything else 1.
  static int langFor(const std::string& systemLanguage);
  static void onBoatUnlocked();
  // A fish was tapped: the third distinct kind awards MEDAL_BIOLOGIST.
  static void onFishClicked(const platform::Object& obj);
  // A wrapping or unwrapping: the fifth awards MEDAL_FASHION.
  static void doPack();
  static bool isIOS();
  static bool isAndroid();

  // Back to the state of a fresh launch (tests and restarts).
  static void reset();
};

}  // namespace app
