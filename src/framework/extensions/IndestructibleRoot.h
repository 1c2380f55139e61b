#pragma once

#include <string_view>

#include "engine/scene/SceneObject.h"

/// The registry of roots that survive scene changes. Each is a direct child of the object "IndestructibleRoot", and no
/// two share a name.
namespace Kestrane::Script::Utils::ExtentionHelper {

/// Made on first use.
Engine::Ref<Engine::SceneObject> S_IndestructibleRootTf();
void S_InitDontDestroyOnLoad();
/// Destroys "IndestructibleRoot" with all that it keeps.
void S_DestroyDontDestroyOnLoad();
void S_Init();
void S_Destroy();

/// Moves a root under "IndestructibleRoot", where it keeps its place in the world.
void AddManagedDontDestroyOnLoadRoot(Engine::SceneObject& rootTf);
/// Lets go of the root of that name and switches it off.
void RemoveManagedDontDestroyOnLoadRoot(std::string_view rootName, bool isDestroy);

/// Whether `tfRootSet`, or without one the root above `tf`, or another root of its name, is registered.
bool IsManagedDontDestroyOnLoadRoot(Engine::SceneObject& tf, bool& hasManagedButDifObject,
                                    Engine::Ref<Engine::SceneObject> tfRootSet, bool isLogError);
bool IsManagedDontDestroyOnLoadRoot(Engine::SceneObject& tf, Engine::Ref<Engine::SceneObject> tfRootSet,
                                    bool isLogError);

/// Lets the root above `tf` survive scene changes. False when it is kept already, or its name is taken.
bool SetRootDontDestroyOnLoad(Engine::SceneObject& tf, bool isSetToManagedRoot, bool isLogError,
                              bool isReplaceWhenDuplicate);
/// Registers the root above the object, if there is one, and logs a clash of names.
void SetRootDontDestroyOnLoad(Engine::Ref<Engine::SceneObject> go);

/// The kept object at a path below "IndestructibleRoot". With `adjustPath` a leading "/" is dropped.
Engine::Ref<Engine::SceneObject> FindTfInIndestructibleRoot(std::string_view path, bool adjustPath);

}  // namespace Kestrane::Script::Utils::ExtentionHelper
