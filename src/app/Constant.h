#pragma once
// Item kinds (the vocabulary of every drop target's accept and refuse lists), motion constants
// in design units and milliseconds, activity states, the mouse's touch id and the hover channel.
#include "app/Listener.h"

namespace app {

class Constant {
 public:
  // Motion, design units and milliseconds.
  static constexpr double GSPEED = 0.002;
  static constexpr double MAX_YSPEED = 4;
  static constexpr double XSPEED = 1;
  static constexpr double ESCALATOR_SPEED = 0.5;
  static constexpr double PERSON_ALIGN_SPEED = 0.9;
  static constexpr double PERSON_MAX_LEG_ROTATION = 45;

  // Activity states.
  static constexpr unsigned STATE_UNSET = 0;
  static constexpr unsigned STATE_STARTED = 1;
  static constexpr unsigned STATE_PAUSED = 2;
  static constexpr unsigned STATE_STOPPED = 3;

  // The touch id recorded for mouse input.
  static constexpr int DEFAULT_TOUCHED_ID = -9999;

  // Item kinds, in families by thousands.
  static constexpr int TYPE_GIFT_BOX = 1001;
  static constexpr int TYPE_PERSON = 1002;
  static constexpr int TYPE_PHOTO = 1003;
  static constexpr int TYPE_MAGIC_STONE = 1004;
  static constexpr int TYPE_CAKE1 = 2002;
  static constexpr int TYPE_CAKE2 = 2003;
  static constexpr int TYPE_CAKE3 = 2004;
  static constexpr int TYPE_CAKE4 = 2005;
  static constexpr int TYPE_CART = 2006;
  static constexpr int TYPE_ICECREAM = 2007;
  static constexpr int TYPE_PIRATE_SUIT = 2010;
  static constexpr int TYPE_CLOTHE = 6001;
  static constexpr int TYPE_GLASS = 6002;
  static constexpr int TYPE_HAT = 6004;
  static constexpr int TYPE_OBJ_IN_HAND = 6009;
  static constexpr int TYPE_BAI_LUO_BO = 7007;
  static constexpr int TYPE_YANG_CONG = 7008;
  static constexpr int TYPE_SHENG_CAI = 7009;
  static constexpr int TYPE_ORANGLE = 7010;
  static constexpr int TYPE_APPLE = 7011;
  static constexpr int TYPE_LEMON = 7012;
  static constexpr int TYPE_JUICE_BOTTLE = 7013;
  static constexpr int TYPE_COOKED_FOOD = 7016;
  static constexpr int TYPE_CUP = 7017;
  static constexpr int TYPE_BREAD = 7018;
  static constexpr int TYPE_INVOICE = 8001;
  static constexpr int TYPE_MIE_HUO_QI = 8002;
  static constexpr int TYPE_DOLL = 9003;
  static constexpr int TYPE_HAMBURGER = 10005;
  static constexpr int TYPE_KE_LE = 10006;
  static constexpr int TYPE_SHU_TIAO = 10007;
  static constexpr int TYPE_EGG = 12003;
  static constexpr int TYPE_FISH = 12006;
  static constexpr int TYPE_NAN_GUA_CHE = 13002;
  static constexpr int TYPE_HAMMER = 13003;
  static constexpr int TYPE_BUBBLE = 140003;
  static constexpr int TYPE_FRUIT = 140004;
  static constexpr int TYPE_HAI_BAO = 15001;
  static constexpr int TYPE_HAI_TUN = 15002;
  static constexpr int TYPE_BALL = 15003;
  static constexpr int TYPE_HU_LA_QUAN = 15004;
  static constexpr int TYPE_CAI_DAN_ICECREAM = 200003;
  static constexpr int TYPE_CAI_DAN_BANG_BANG_TANG = 200005;
  static constexpr int TYPE_CAI_DAN_TOY_CAKE = 200006;
  static constexpr int TYPE_APPLE_WITH_CROWN = 200007;
  static constexpr int TYPE_YOU_YONG_QUAN = 21001;
  static constexpr int TYPE_YOU_YONG_QUAN_TIAN_E = 21002;
  static constexpr int TYPE_HUA_BAN = 21003;
  static constexpr int TYPE_FAN_CHUAN_BAN = 21005;

  // Whether a character eats something of this kind (the 22 food kinds).
  static bool isEatable(int id);

  // The hover channel: floors broadcast MOVE_CHECK {view} on every drag move.
  static constexpr const char* MOVE_CHECK = "MOVE_CHECK";
  static Listener moveListener;
};

}  // namespace app
