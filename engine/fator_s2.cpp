#include "fator_s2.h"
