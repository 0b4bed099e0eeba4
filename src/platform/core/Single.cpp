#include "platform/core/Single.h"

#include <algorithm>
#include <vector>

namespace platform {

namespace {
struct Book {
  std::vector<void (*)()> standing;  // resets of the instances that stand, oldest first
  std::vector<void (*)()> states;
};
Book& book() {
  static auto* b = new Book();  // lives past exit
  return *b;
}
}  // namespace

void Singles::made(void (*reset)()) { book().standing.push_back(reset); }

void Singles::forgotten(void (*reset)()) {
  auto& v = book().standing;
  auto at = std::find(v.rbegin(), v.rend(), reset);
  if (at != v.rend()) v.erase(std::next(at).base());
}

void Singles::resetAll() {
  auto& v = book().standing;
  // Each reset strikes its own entry.
  while (!v.empty()) v.back()();
  for (auto* reset : book().states) reset();
}

Singles::StateReset::StateReset(void (*reset)()) { book().states.push_back(reset); }

}  // namespace platform
