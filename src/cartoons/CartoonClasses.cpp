/*
 * Makes two clip classes creatable by name through the registry, and drops the shared instances of
 * the remote-content services together.
 */
#include "cartoons/CartoonClasses.h"

#include "cartoons/ExternalResManager.h"
#include "cartoons/FilmDemo.h"
#include "cartoons/GameCenter.h"
#include "cartoons/MovieList.h"
#include "cartoons/MoviePlay.h"
#include "cartoons/MoviesController.h"
#include "cartoons/NetworkMonitor.h"
#include "cartoons/NewVideoHint.h"
#include "cartoons/ParentCenter.h"
#include "cartoons/ParentCheck.h"
#include "cartoons/StageOrientation.h"

namespace cartoons {

void registerCartoonClasses(platform::ClassRegistry& registry) {
  registry.add<NetworkMonitor>(NetworkMonitor::CLASS_NAME);
  registry.add<FilmDemo>(FilmDemo::CLASS_NAME);
}

// ExternalResManager goes before NetworkMonitor: its reset closes the loaders and takes out the
// content sprite that init put the monitor in.
void resetCartoonServices() {
  MoviePlay::resetInstance();
  MovieList::resetInstance();
  NewVideoHint::resetInstance();
  MoviesController::resetInstance();
  ParentCheck::resetInstance();
  ParentCenter::resetInstance();
  GameCenter::resetInstance();
  ExternalResManager::resetInstance();
  NetworkMonitor::resetInstance();
  StageOrientation::reset();
}

}  // namespace cartoons
