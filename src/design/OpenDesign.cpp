#include "design/OpenDesign.h"

namespace App {

KayakInfo Kavra;

}  // namespace App
