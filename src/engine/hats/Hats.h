#pragma once
// The hat classes: each only sets its id. The starting hats of skins 1, 3, 4, 6, 8, 10, 11,
// 12 and 13, the pirate hat a character makes with the pirate suit, and the hats that stand in
// scene art.
#include "engine/hats/Hat.h"

namespace engine::hats {

template <int ID>
class HatOf : public Hat {
 public:
  HatOf() : Hat(ID) {}
};

class Hat1 : public HatOf<1> {};
class Hat3 : public HatOf<3> {};
class Hat4 : public HatOf<4> {};
class Hat6 : public HatOf<6> {};
class Hat8 : public HatOf<8> {};
class Hat10 : public HatOf<10> {};
class Hat11 : public HatOf<11> {};
class Hat12 : public HatOf<12> {};
class Hat13 : public HatOf<13> {};
class Hat23 : public HatOf<23> {};
class ModelHat1 : public HatOf<7> {};
class ModelHat2 : public HatOf<8> {};
class ModelHat3 : public HatOf<9> {};
class HatKongLong : public HatOf<17> {};
class HatDuJiaoShou : public HatOf<18> {};

}  // namespace engine::hats
