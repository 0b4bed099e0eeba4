#pragma once
// A boxed number, so that "no answer" (an empty optional) is told apart from any value.

namespace engine::vo {

struct ResultVo {
  double value = 0;
};

}  // namespace engine::vo
