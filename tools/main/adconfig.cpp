// adconfig: prepares, inspects and validates the ad configuration documents (see AdconfigCli).
#include <iostream>

#include "tools/adconfig/AdconfigCli.h"

int main(int argc, char** argv) { return adconfig::AdconfigCli::Run(argc, argv, std::cin, std::cout, std::cerr); }
