/*
 * Joins the engine fixture to the Probe's shared journal, which tests fill through hooks and then
 * take or count.
 */
#pragma once

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/scene/ComponentTypes.h"
#include "support/EngineTest.h"
#include "support/Probe.h"

/// An engine in which templates can name the Probe and call its Note.
class ProbeTest : public EngineTest {
protected:
    ProbeTest() {
        Engine::ComponentTypes::Register<Probe>("Probe").Method("Note", &Probe::Note);
        // The journal is static and outlives a fixture, so entries from an earlier test would
        // otherwise show up in this one.
        Probe::journal.clear();
    }

    static Engine::Ref<Probe> MakeProbe(std::string name, Engine::Ref<Engine::SceneObject> parent = {}) {
        return Engine::SceneObject::Create(std::move(name), parent)->Add<Probe>();
    }
    static Probe::Journal TakeJournal() { return std::exchange(Probe::journal, {}); }
    static auto Noted(const std::string& entry) { return std::ranges::count(Probe::journal, entry); }
};
