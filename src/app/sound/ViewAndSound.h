#pragma once
// Ties an endless effect to a view: every tick the sound runs only while the view is in the
// display tree and (unless it is heard wherever it stands in its place) overlaps the visible
// screen, and starts from the beginning when it returns.
#include <map>
#include <memory>
#include <string>

#include "app/Payload.h"
#include "platform/core/DisplayObject.h"

namespace app::sound {

class ViewAndSound : public platform::Object {
 public:
  static std::shared_ptr<ViewAndSound> getInstance();
  ViewAndSound();

  // Where the view must be for its sound to be heard.
  enum class Heard { OnScreen, InTree };
  // A later view under the same id replaces the earlier one; the sound starts at once, endless.
  void addItem(const std::shared_ptr<platform::DisplayObject>& view, const std::string& sound_id,
               Heard heard = Heard::OnScreen);
  void removeItem(const std::string& sound_id);
  bool soundOn(const std::string& sound_id) const;

 private:
  struct Item {
    std::weak_ptr<platform::DisplayObject> view;
    bool soundOn = false;
    std::string sound;
    Heard heard = Heard::OnScreen;
  };
  void onTick(Payload&);
  void switchOff(Item& item);
  void switchOn(Item& item);
  std::map<std::string, Item> items_;
};

}  // namespace app::sound
