/*
 * Defines the shared hover listener and answers whether an item kind is food by searching a fixed
 * list.
 */
#include "app/Constant.h"

#include <algorithm>
#include <array>

#include "platform/core/Single.h"

namespace app {

Listener Constant::moveListener;
// A fresh start (Singles::resetAll) resets this too.
static const platform::Singles::StateReset resetWithSingles([] { Constant::moveListener.clear(); });

bool Constant::isEatable(int id) {
  // The kinds are listed singly because ids do not form ranges: TYPE_CART, 2006, lies between a
  // cake and the ice cream. Keep the array size equal to the list, as a spare place would hold 0
  // and make id 0 eatable.
  static constexpr std::array<int, 22> kinds = {
      TYPE_CAKE1,        TYPE_CAKE2,     TYPE_CAKE3,       TYPE_CAKE4,
      TYPE_ICECREAM,     TYPE_BAI_LUO_BO, TYPE_YANG_CONG,  TYPE_SHENG_CAI,
      TYPE_ORANGLE,      TYPE_APPLE,     TYPE_LEMON,       TYPE_JUICE_BOTTLE,
      TYPE_COOKED_FOOD,  TYPE_CUP,       TYPE_BREAD,       TYPE_HAMBURGER,
      TYPE_KE_LE,        TYPE_SHU_TIAO,  TYPE_CAI_DAN_ICECREAM, TYPE_CAI_DAN_BANG_BANG_TANG,
      TYPE_CAI_DAN_TOY_CAKE, TYPE_APPLE_WITH_CROWN};
  return std::find(kinds.begin(), kinds.end(), id) != kinds.end();
}

}  // namespace app
