#pragma once

// Entry points of the test classes of the notation, help and about windows,
// run one after the other by janelas_tests_main.cpp.

int RodaTesteNotacao(int argc, char** argv);
int RodaTesteAjuda(int argc, char** argv);
int RodaTesteSobre(int argc, char** argv);
int RodaTesteJanelasComuns(int argc, char** argv);
