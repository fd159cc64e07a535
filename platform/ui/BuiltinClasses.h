#pragma once
namespace plat { void RegisterBuiltinControlClasses(); }
