#include "esforcos.h"
