#include "leitura_numero.h"
