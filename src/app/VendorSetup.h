#pragma once

class Settings;

/// Hands the ids, keys and tokens to those who use them, and chooses what stands for each vendor's library.
/// The data folder must be open.
void InstallVendors(const Settings& settings);
/// Lets the clients write what they still hold.
void RemoveVendors();
