/*
 * Fills the class registry so that the world view, the characters and their hats can be created by
 * name, and hands the app frame two callbacks for getting and destroying the world. The callbacks
 * ask for the GameApp instance only when they run.
 */
#include "engine/CharacterClasses.h"

#include "app/Subsystems.h"

#include "engine/GameApp.h"
#include "engine/Person.h"
#include "engine/PersonPanel.h"
#include "engine/clothesstore/Cloth.h"
#include "engine/hats/Glass.h"
#include "engine/hats/Hats.h"

namespace engine {

void registerCharacterClasses(platform::ClassRegistry& r) {
  // A registry that already has this name keeps its entry.
  if (!r.hasClass(GameApp::CLASS_NAME)) r.add<GameApp>(GameApp::CLASS_NAME);
  // The app frame's switch to the world puts this world view into its slot.
  app::Subsystems::setWorld([] { return GameApp::getInstance(); }, [] { GameApp::getInstance()->destroy(); });
  r.add<Person>(Person::CLASS_NAME);
  r.add<PersonPanel>(PersonPanel::CLASS_NAME);
  r.add<clothesstore::Cloth>(clothesstore::Cloth::CLASS_NAME);
  r.add<hats::Glass1>(hats::Glass1::CLASS_NAME);
  using namespace hats;
  // These names begin with ui.hats although the classes live in engine::hats; a lookup has to use
  // the registered text.
  r.add<Hat1>("ui.hats::Hat1");
  r.add<Hat3>("ui.hats::Hat3");
  r.add<Hat4>("ui.hats::Hat4");
  r.add<Hat6>("ui.hats::Hat6");
  r.add<Hat8>("ui.hats::Hat8");
  r.add<Hat10>("ui.hats::Hat10");
  r.add<Hat11>("ui.hats::Hat11");
  r.add<Hat12>("ui.hats::Hat12");
  r.add<Hat13>("ui.hats::Hat13");
  r.add<Hat23>("ui.hats::Hat23");
  r.add<ModelHat1>("ui.hats::ModelHat1");
  r.add<ModelHat2>("ui.hats::ModelHat2");
  r.add<ModelHat3>("ui.hats::ModelHat3");
  r.add<HatKongLong>("ui.hats::HatKongLong");
  r.add<HatDuJiaoShou>("ui.hats::HatDuJiaoShou");
}

}  // namespace engine
