#pragma once

#include <functional>
#include <iterator>
#include <typeinfo>

#include "framework/bases/OrderedDictionary.h"

/// Lookups that answer with a default instead of failing.
namespace Kestrane::Script::Utils::ExtentionHelper {

template <class Map>
using ValueOf = typename Map::mapped_type;

template <class Map, class Key>
ValueOf<Map> SafeGetValue(const Map& dic, const Key& key, bool& isFind, ValueOf<Map> retValDefault) {
    const auto found = dic.find(key);
    isFind = found != dic.end();
    return isFind ? found->second : retValDefault;
}

template <class Map, class Key>
ValueOf<Map> SafeGetValue(const Map& dic, const Key& key, ValueOf<Map> retValDefault = {}) {
    bool isFind = false;
    return SafeGetValue(dic, key, isFind, std::move(retValDefault));
}

/// A missing value is made by the creator, or default-constructed without one.
template <class Map>
ValueOf<Map>& GetOrAddValue(Map& dic, const typename Map::key_type& key, bool& isFind,
                            const std::function<ValueOf<Map>()>& creator = {}) {
    const auto found = dic.find(key);
    isFind = found != dic.end();
    return isFind ? found->second : dic.emplace(key, creator ? creator() : ValueOf<Map>{}).first->second;
}

template <class Map>
ValueOf<Map>& GetOrAddValue(Map& dic, const typename Map::key_type& key,
                            const std::function<ValueOf<Map>()>& creator = {}) {
    bool isFind = false;
    return GetOrAddValue(dic, key, isFind, creator);
}

/// Points `val` at the key's value, and tells whether it was there before.
template <class Map>
bool GetOrAddDefault(Map& dic, const typename Map::key_type& key, ValueOf<Map>*& val) {
    const auto [place, isNew] = dic.try_emplace(key);
    val = &place->second;
    return !isNew;
}

constexpr bool IsValidIndex(int index, int length) {
    return index >= 0 && index < length;
}

constexpr bool IsValidIndexInLength(int index, int length) {
    return IsValidIndex(index, length);
}

template <class List>
int SafeGetLength(const List& ary) {
    return static_cast<int>(std::size(ary));
}

template <class List>
bool HasContent(const List& ary) {
    return !std::empty(ary);
}

void LogIndexOutOfBounds(int index, const std::type_info& list, int length);

template <class List>
bool IsValidIndex(const List& ary, int index, bool isLogError) {
    const bool isValid = IsValidIndex(index, SafeGetLength(ary));
    if (!isValid && isLogError) LogIndexOutOfBounds(index, typeid(List), SafeGetLength(ary));
    return isValid;
}

template <class List>
typename List::value_type SafeGetAt(const List& list, int index, typename List::value_type retValDefault = {}) {
    return IsValidIndex(index, SafeGetLength(list)) ? list[index] : retValDefault;
}

template <class Key, class Value>
const Value* GetValueByIndex(const OrderedDictionary<Key, Value>& oDic, int index) {
    return IsValidIndex(index, oDic.Count()) ? &oDic.At(index).second : nullptr;
}

template <class Key, class Value>
const Value* GetValueByKey(const OrderedDictionary<Key, Value>& oDic, const std::type_identity_t<Key>& key) {
    return oDic.Find(key);
}

/// For a pointer to a holder with a `HasValue()` of its own.
template <class Pointer>
bool HasValue(const Pointer& nullableData) {
    return nullableData && nullableData->HasValue();
}

}  // namespace Kestrane::Script::Utils::ExtentionHelper
