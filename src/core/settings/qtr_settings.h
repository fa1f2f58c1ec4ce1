#pragma once

namespace Pelkor::Vantle::Tools::QTR {

/// The base of a game's own QTR settings. The kit asks nothing of them.
class QTRSettings {
public:
    virtual ~QTRSettings() = default;

protected:
    QTRSettings() = default;
};

}  // namespace Pelkor::Vantle::Tools::QTR
