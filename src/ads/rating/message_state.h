#pragma once

namespace Pelkor::Services::MetaGame::Rating {

/// The answer to a native dialog. The rating dialog gives `RATED`, `REMIND` or `DECLINED`.
enum class MESSAGE_STATE { OK, YES, NO, RATED, REMIND, DECLINED, CLOSED };

}  // namespace Pelkor::Services::MetaGame::Rating
