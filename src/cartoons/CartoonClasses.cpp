/*
 * Adds NetworkMonitor and FilmDemo to the given registry, each under its own CLASS_NAME.
 */
#include "cartoons/CartoonClasses.h"

#include "cartoons/FilmDemo.h"
#include "cartoons/NetworkMonitor.h"

namespace cartoons {

void registerCartoonClasses(platform::ClassRegistry& registry) {
  registry.add<NetworkMonitor>(NetworkMonitor::CLASS_NAME);
  registry.add<FilmDemo>(FilmDemo::CLASS_NAME);
}

}  // namespace cartoons
