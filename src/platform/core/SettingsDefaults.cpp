#include "platform/core/Settings.h"
#include "platform/core/Value.h"

namespace platform {

// Every setting the program knows, with its compiled-in default. Endpoints stay empty:
// an empty endpoint behaves as an unreachable network.
Value settingsDefaults() {
  return Value{
      // Stage and frame loop.
      {"frameRate", 24},
      // Random draws: -1 seeds from the system at start-up; 0 or more fixes the seed.
      {"randomSeed", -1},
      {"stageWidth", 1920},
      {"stageHeight", 1080},
      // System facts: empty text, dpi 0 and touch "auto" mean "as the machine reports".
      // "device" poses as a phone or tablet (see SystemFacts.cpp); explicit facts win over it.
      {"device", ""},
      {"manufacturer", ""},
      {"os", ""},
      {"language", ""},
      {"dpi", 0},
      {"touch", "auto"},
      {"appId", "seaside"},
      {"appVersion", "1.0.0"},
      {"aspectRatio", "landscape"},
      // Saved state: empty is $XDG_DATA_HOME/seaside (or ~/.local/share/seaside).
      {"saveDir", ""},
      // Sound: recipes folder (empty is the program's own sounds), the desktop audio
      // device (off plays through the silent recorder), and the master volume.
      {"soundDir", ""},
      {"audio", true},
      {"masterVolume", 1},
      // Desktop window; quit-after 0 is never, the shot is a PNG written just before quitting.
      {"windowTitle", "Seaside"},
      // Opens the window covering the screen; F11 switches at any time.
      {"fullscreen", false},
      {"windowQuitAfterMs", 0},
      {"windowShot", ""},
      // Prints how steadily frames reached the screen when the window closes.
      {"windowFrameStats", false},
      // How frames reach the window: "surface" (copied into the window's own surface),
      // "texture" (drawn by SDL's renderer) or "auto": the texture only on a hardware OpenGL
      // renderer.
      {"windowPresent", "auto"},
      // The class the window and `start` without a name begin with (empty: the game's root);
      // the film stage's address and full screen (cartoons.demo::FilmDemo).
      {"rootClass", ""},
      {"filmDemoUrl", ""},
      {"filmDemoFullScreen", false},
      // Renderer: memory cap of the raster cache of drawn content, in megabytes.
      {"renderCacheMB", 128},
      // Web requests: time-outs, the reply size cap and redirects; reachability probes.
      {"webConnectTimeoutMs", 10000},
      {"webTimeoutMs", 30000},
      {"webMaxBodyBytes", 33554432},
      {"webMaxRedirects", 5},
      // Films: "film" decodes them, "testcard" plays a moving card of the film's nominal length;
      // the size cap of one film's download.
      {"videoStream", "film"},
      {"filmMaxBytes", 4294967296.0},
      {"reachabilityIntervalMs", 3000},
      {"reachabilityTimeoutMs", 5000},
      // Decoded pictures: longest side and pixel count.
      {"imageMaxSide", 8192},
      {"imageMaxPixels", 16777216},
      // Outside links: off only logs them (headless, tests); the window (main.cpp) turns it on.
      {"openLinks", false},
      // In-app pages: "auto" is the real browser inside the game's window (the stand-in
      // headless), "browser" always the real one, "standin" never; the helper program's path
      // (empty: seaside-webview beside this program).
      {"webView", "auto"},
      {"webViewHelper", ""},
      {"linkOpener", "xdg-open"},
      {"linkMaxLength", 2048},
      // Native parts: off means no extension or optional component is present on the desktop.
      {"nativeStandIns", false},
      // App frame: the network wait's probe addresses (none: the wait always runs its 5000 ms)
      // and the app's numeric App Store id for the version check.
      {"networkProbeUrls", Value::array()},
      {"appStoreId", ""},
      // Ads and online checks: hosts are base addresses ("https://host"; the store link host is
      // a bare host name); empty asks nothing. Ad unit and account ids of each platform; an empty
      // splash or open id turns that ad off. The alert component's class name; the house-ad
      // poster's link table {package id: store address} and its rows [{id, def}].
      {"makerHost", ""},
      {"storeLookupHost", ""},
      {"storeLinkHost", ""},
      {"adIosAppId", "ios-app-id"},
      {"adIosBanner", "ios-banner-unit"},
      {"adIosInter", "ios-interstitial-unit"},
      {"adIosVideo", "ios-video-unit"},
      {"adIosSplash", "ios-splash-unit"},
      {"adIosOpen", "ios-open-unit"},
      {"adAndroidAppId", "android-app-id"},
      {"adAndroidBanner", "android-banner-unit"},
      {"adAndroidInter", "android-interstitial-unit"},
      {"adAndroidVideo", "android-video-unit"},
      {"adAndroidSplash", ""},
      {"adAndroidOpen", ""},
      {"unityIosGameId", "ios-unity-game"},
      {"unityAndroidGameId", "android-unity-game"},
      {"csjAppId", "csj-app-id"},
      {"csjSplashId", "csj-splash-slot"},
      {"csjVideoId", "csj-video-slot"},
      {"csjFullscreenId", "csj-fullscreen-slot"},
      {"alertComponent", "com.zuviland.anes.alert.NativeAlert"},
      {"houseAdLinks", Value::object()},
      {"houseAdPosters", Value::array({Value{{"id", "com.zuviland.tidepool"}, {"def", "ZuviAdsPoster1_#LANG#"}},
                                        Value{{"id", "com.zuviland.starfarm"}, {"def", "ZuviAdsPoster2_#LANG#"}},
                                        Value{{"id", "com.zuviland.moonbakery"}, {"def", "ZuviAdsPoster3"}}})},
  };
}

// The range of each numeric setting; a value outside it (or not finite) falls back to the
// default. A numeric setting missing here only has to fit in an int.
Value settingsRanges() {
  return Value{
      {"frameRate", {1, 240}},
      {"stageWidth", {1, 16384}},
      {"stageHeight", {1, 16384}},
      {"dpi", {0, 4000}},
      {"masterVolume", {0, 1}},
      {"windowQuitAfterMs", {0, 86400000}},
      {"renderCacheMB", {1, 8192}},
      {"webConnectTimeoutMs", {1, 600000}},
      {"webTimeoutMs", {1, 3600000}},
      {"webMaxBodyBytes", {1, 1073741824}},
      {"webMaxRedirects", {0, 20}},
      {"reachabilityIntervalMs", {10, 3600000}},
      {"reachabilityTimeoutMs", {1, 600000}},
      {"imageMaxSide", {1, 32768}},
      {"imageMaxPixels", {1, 268435456}},
      {"linkMaxLength", {1, 65536}},
  };
}

}  // namespace platform
