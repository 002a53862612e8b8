#include "geometria.h"
