// The Lumenar directory of the current data source, where the help files of the help buttons, of the
// Lumenar command and of the advertisers lie. Reaching it asks the disc library for any disc of the
// product (a prompt when none is in) and checks that the disc has data; each refusal has been
// reported by the library, or is the user's cancelled prompt.
#pragma once

#include <QString>
#include <optional>

// False, after error 27 (no products) is reported, when the disc library lists no product.
bool LumenarHasProducts();

// The Lumenar directory (DOS path) of the disc that the library now has; nothing when the disc
// prompt was cancelled, its product cannot be selected (only with selectProduct) or the disc holds
// no data of it.
std::optional<QString> RequestLumenarDirectory(bool selectProduct);
