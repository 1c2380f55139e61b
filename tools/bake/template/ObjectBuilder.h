#pragma once

#include <string>
#include <vector>

#include "bake/template/Layer.h"

namespace Bake {

/// Merges the layers of one object of a template, and through further builders those of its descendants.
class ObjectBuilder {
public:
    ObjectBuilder(std::string name, Layers layers, Source& source);

    /// The baked form.
    nlohmann::ordered_json Build() const;

private:
    struct Child {
        std::string name;
        Layers layers;
    };

    void Apply(const std::string& key, const Layer& value);
    void SetProperty(const std::string& key, const Node& value);
    void SetRectSetting(const std::string& key, const Node& value);
    void SetModel(const Node& mesh);
    void MergeComponent(const std::string& type, const Node& settings);
    void AddChildren(const Layer& list);
    void MergeChild(const std::string& path, const Layer& layer);
    nlohmann::ordered_json BuildComponents() const;

    std::string _name;
    Source& _source;
    Location _where;
    Node _properties;
    Node _components;  ///< Settings by type.
    std::vector<Child> _children;
};

}  // namespace Bake
