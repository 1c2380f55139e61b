#pragma once

#include "framework/enums/EnumType.h"

/// The kinds of building. The configuration gives them by number, and their sprites bear their names in lower case.
enum class BuildType {
    Apartment,
    Gas,
    Hamburg,
    House_blue,
    House_cyan,
    House_red,
    House_yellow,
    Residential_blue,
    Residential_green,
    Residential_orange,
    Residential_red,
    Shop,
    Villa,
    Gym,
    Hotel,
    Office,
};

DESCRIBE_ENUM(BuildType, Apartment, Gas, Hamburg, House_blue, House_cyan, House_red, House_yellow, Residential_blue,
              Residential_green, Residential_orange, Residential_red, Shop, Villa, Gym, Hotel, Office)
