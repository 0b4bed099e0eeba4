#pragma once
// The house-ad poster's tables, settings of the house-ad content: IDS maps an app's package id
// to the address of its App Store page ("houseAdLinks"), and config lists the posters in order,
// each {id: package id, def: poster symbol, "#LANG#" standing for EN or ZH} ("houseAdPosters").
#include <string>
#include <vector>

namespace ads {

class ZuviAdsConfig {
 public:
  struct Row {
    std::string id, def;
  };
  // The App Store address for a package id ("" when the table has none).
  static std::string IDS(const std::string& packageId);
  static std::vector<Row> config();
};

}  // namespace ads
