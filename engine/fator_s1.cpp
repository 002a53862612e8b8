#include "fator_s1.h"
