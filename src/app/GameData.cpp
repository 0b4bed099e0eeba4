/*
 * Holds the run's shared state in statics and hands out two medals from it. init() loads the boat
 * flag from the saved file and picks the language, while the fish and pack counts live in memory
 * only. Both medal checks tolerate a missing RewardsCollection and skip a medal already won.
 */
#include "app/GameData.h"

#include <algorithm>
#include <cctype>

#include "app/OSInfo.h"
#include "app/rewards/RewardsCollection.h"
#include "platform/core/Log.h"
#include "platform/core/Single.h"
#include "platform/services/SavedState.h"
#include "platform/services/SystemFacts.h"

namespace app {

platform::Stage* GameData::stage = nullptr;
int GameData::lang = LANG_EN;
int GameData::floor = 0;
bool GameData::isBoatUnlocked = false;
FoodListener GameData::foodListener;
Listener GameData::escalatorPersonListener;
int GameData::packCount = 0;
std::vector<std::string> GameData::fishes;

void GameData::init() {
  isBoatUnlocked = false;
  auto file = platform::SavedState::open(UNLOCK_FILE);
  if (!file->has("b")) file->set("b", false);
  // A field of another type (a hand-edited or broken file) reads as false.
  if (!file->get("b").is_boolean()) platform::trace("[GameData] tidemoor_unlock.b is not a boolean; read as false");
  isBoatUnlocked = file->getBool("b", false);
  lang = langFor(platform::SystemFacts::language());
  platform::setLanguageFrame(lang);
}

// Lower-casing first lets "zh-CN" match, and the search finds the code anywhere in the string.
// Whatever matches neither Chinese code, such as "fr-FR", falls back to English.
int GameData::langFor(const std::string& systemLanguage) {
  std::string code = systemLanguage;
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (code.find("zh-cn") != std::string::npos) return LANG_CN;
  if (code.find("zh-tw") != std::string::npos) return LANG_TW;
  return LANG_EN;
}

void GameData::onBoatUnlocked() {
  // The file is written along with the flag because init() takes the flag from the file at the
  // next start.
  platform::SavedState::open(UNLOCK_FILE)->set("b", true);
  isBoatUnlocked = true;
}

// Fish count by class name, so two of the same class are one entry. The medal is tied to the
// moment the third different name is added; repeats return before the check.
void GameData::onFishClicked(const platform::Object& obj) {
  const std::string name = obj.qualifiedName();
  if (std::find(fishes.begin(), fishes.end(), name) != fishes.end()) return;
  fishes.push_back(name);
  auto rc = rewards::RewardsCollection::getInstance();
  if (fishes.size() == 3 && rc && !rc->hasGot(rewards::RewardsCollection::MEDAL_BIOLOGIST))
    rc->show(rewards::RewardsCollection::MEDAL_BIOLOGIST);
}

void GameData::doPack() {
  ++packCount;
  auto rc = rewards::RewardsCollection::getInstance();
  // Unlike the fish test, this one holds from the fifth pack on, so each later pack asks again
  // until the medal counts as won.
  if (packCount >= 5 && rc && !rc->hasGot(rewards::RewardsCollection::MEDAL_FASHION))
    rc->show(rewards::RewardsCollection::MEDAL_FASHION);
}

bool GameData::isIOS() { return OSInfo::isIOS(); }
bool GameData::isAndroid() { return OSInfo::isAndroid(); }

// Clears memory only: the saved file is untouched, so a later init() brings an unlocked boat back.
// The stage pointer is dropped, not deleted.
void GameData::reset() {
  stage = nullptr;
  lang = LANG_EN;
  floor = 0;
  isBoatUnlocked = false;
  foodListener.clear();
  escalatorPersonListener.clear();
  packCount = 0;
  fishes.clear();
}

// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles(&GameData::reset);

}  // namespace app
