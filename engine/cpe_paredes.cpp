#include "cpe_paredes.h"
