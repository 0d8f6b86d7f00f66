#pragma once

#include <cstdint>

#include <QIcon>

namespace kestrova {

// The application's icon: a kestrel's wing over a colour wheel, drawn here.
QIcon applicationIcon();

// The icon of a category tab (0..7), drawn here.
QIcon categoryIcon(int32_t category);

}  // namespace kestrova
