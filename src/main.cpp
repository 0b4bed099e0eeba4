// Picks a backend (window or headless runner) and starts the game's root on the stage.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "platform/core/Clock.h"
#include "platform/core/EventLog.h"
#include "platform/core/Log.h"
#include "platform/core/Settings.h"
#include "platform/core/Stage.h"
#include "platform/headless/DemoScene.h"
#include "platform/headless/ScriptRunner.h"
#include "platform/sdl/WindowBackend.h"
#include "platform/timeline/ClassRegistry.h"
#include "platform/timeline/SymbolLibrary.h"
#include "platform/tween/Tween.h"

#include "ads/AppServices.h"
#include "app/AppClasses.h"
#include "engine/EngineClasses.h"
#include "world/WorldClasses.h"
#if __has_include("cartoons/CartoonClasses.h")
#include "cartoons/CartoonClasses.h"
#define SEASIDE_HAS_CARTOONS 1
#endif

namespace {

struct Options {
  bool headless = false;
  std::string script, outDir = ".", settingsFile;
  std::vector<std::pair<std::string, std::string>> sets;
  std::vector<std::string> libraries;
  bool verbose = false;
};

int usage() {
  std::fprintf(stderr,
               "usage: seaside [--headless --script FILE [--out DIR]] [--settings FILE] "
               "[--set KEY VALUE]... [--library DIR]... [--verbose]\n");
  return 2;
}

// Classes are looked up by name when the root is created, so this must run before makeRoot is
// called.
void registerClasses(platform::ClassRegistry& r) {
  platform::registerPlatformDemo(r);
  app::registerAppClasses(r);
  engine::registerEngineClasses(r);
  world::registerWorldClasses(r);
  ads::installAppServices(r);
#ifdef SEASIDE_HAS_CARTOONS
  cartoons::registerCartoonClasses(r);
#endif
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Steps i onto the flag's value. A flag at the very end gets an empty string instead of
    // reading past argv.
    auto next = [&]() -> std::string { return i + 1 < argc ? argv[++i] : ""; };
    if (a == "--headless") o.headless = true;
    else if (a == "--script") o.script = next();
    else if (a == "--out") o.outDir = next();
    else if (a == "--settings") o.settingsFile = next();
    else if (a == "--library") o.libraries.push_back(next());
    else if (a == "--verbose") o.verbose = true;
    else if (a == "--set") {
      // The key is read in a statement of its own, because the evaluation order of two calls
      // inside one argument list is unspecified.
      std::string k = next();
      o.sets.emplace_back(k, next());
    } else return usage();
  }
  auto& settings = platform::Settings::instance();
  platform::EventLog::instance().echoTraces = o.verbose || !o.headless;
  // A child's tap on a link opens it only in the real window; headless runs only log it.
  // A settings file or --set may still turn it off.
  if (!o.headless) settings.set("openLinks", true);
  if (!o.settingsFile.empty()) settings.loadFile(o.settingsFile);
  // Applied after the file wherever --set stood on the command line, so it wins over the file; of
  // two values for one key the later is set last.
  for (auto& [k, v] : o.sets) settings.setFromText(k, v);

  platform::SymbolLibrary::instance().loadDirectory(platform::SymbolLibrary::defaultDirectory());
  for (auto& dir : o.libraries) platform::SymbolLibrary::instance().loadDirectory(dir);
  auto& registry = platform::ClassRegistry::instance();
  registerClasses(registry);

  platform::Stage stage;
  // Settings must be complete by here: frame rate and stage size are read once, before a root
  // exists.
  stage.frameRate = settings.getNumber("frameRate");
  stage.resize(settings.getInt("stageWidth"), settings.getInt("stageHeight"));
  // The name is chosen in order: the one asked for, then the rootClass setting, then
  // app::ROOT_CLASS.
  auto makeRoot = [&](const std::string& cls) -> platform::DisplayObjectPtr {
    std::string name = !cls.empty() ? cls : !settings.getString("rootClass").empty() ? settings.getString("rootClass")
                                                                                  : std::string(app::ROOT_CLASS);
    return registry.create(name);
  };

  if (o.headless) {
    // Headless mode without a script ends with exit code 2, like a bad flag.
    if (o.script.empty()) return usage();
    platform::ScriptRunner runner(stage, makeRoot, o.outDir);
    int rc = runner.runFile(o.script);
    if (rc != 0) std::fprintf(stderr, "%s\n", runner.failure().c_str());
    // The tree is taken down by hand while the stage still lives, so removal listeners can still
    // use it.
    stage.removeChildren();
    return rc;
  }
  // Seeded before the root is made, so random numbers drawn in its constructor follow the seed
  // too. Headless runs have returned above and do not pass here.
  platform::Random::instance().seedAtStartUp();
  auto root = makeRoot("");
  if (!root) {
    std::fprintf(stderr, "seaside: no root class to start\n");
    return 1;
  }
  stage.addChild(root);
  int rc = platform::sdl::runWindow(stage);
  stage.removeChildren();
  return rc;
}
