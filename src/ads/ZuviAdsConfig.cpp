/*
 * Reads two tables from the settings anew on each call and passes on only entries whose fields are
 * text, so a missing or badly typed table gives an empty result.
 */
#include "ads/ZuviAdsConfig.h"

#include "platform/core/Settings.h"
#include "platform/core/Value.h"

namespace ads {

std::string ZuviAdsConfig::IDS(const std::string& packageId) {
  const auto& table = platform::Settings::instance().get("houseAdLinks");
  if (!table.is_object() || !table.contains(packageId) || !table[packageId].is_string()) return "";
  return table[packageId].get<std::string>();
}

std::vector<ZuviAdsConfig::Row> ZuviAdsConfig::config() {
  std::vector<Row> rows;
  const auto& list = platform::Settings::instance().get("houseAdPosters");
  if (!list.is_array()) return rows;
  // Skips rows lacking a text id or def; the rest keep their order.
  for (auto& r : list)
    if (r.is_object() && r.contains("id") && r["id"].is_string() && r.contains("def") && r["def"].is_string())
      rows.push_back({r["id"].get<std::string>(), r["def"].get<std::string>()});
  return rows;
}

}  // namespace ads
