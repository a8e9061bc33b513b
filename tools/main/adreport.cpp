// adreport: the ad order advisor (see AdreportCli).
#include <iostream>

#include "tools/adreport/AdreportCli.h"

int main(int argc, char** argv) { return adreport::AdreportCli::Run(argc, argv, std::cout, std::cerr); }
