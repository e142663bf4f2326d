/*
 * Runs the life of scene objects: their place in the tree, their active state, their components
 * and the watchers told of changes. SetActive, SetParent and FinishBuilding lead to Activate,
 * which gives waiting components their Awake once the object is active and no longer building. The
 * first two settle the cached flags through RefreshActivity before that. A set of live objects,
 * kept by constructor and destructor, lets Exists judge a raw pointer before reading through it.
 */
#include "platform/core/Object.h"

#include <algorithm>
#include <memory_resource>
#include <stdexcept>
#include <unordered_set>

#include "platform/core/ComponentType.h"
#include "platform/core/MovedObjects.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"

namespace {
// Every object alive now, for the raw-pointer checks. A scene of hundreds of objects
// comes and goes with each restart: the set's entries come from a pool.
std::pmr::unordered_set<const Object*>& LiveObjects() {
  // Declared before the set, so it is destroyed after the set that allocates from it.
  static std::pmr::unsynchronized_pool_resource pool;
  static std::pmr::unordered_set<const Object*> live(&pool);
  return live;
}

// Where the transform sits within an object: the same in every object, so the object
// a transform belongs to is known from the transform's address without reading it.
std::ptrdiff_t transformOffset = -1;

const Object* OwnerOf(const Transform* t) {
  return reinterpret_cast<const Object*>(reinterpret_cast<const char*>(t) - transformOffset);
}
}  // namespace

Object::Object(Scene& scene, std::string n) : name(std::move(n)), scene_(&scene) {
  transformOffset = reinterpret_cast<const char*>(&transform) - reinterpret_cast<const char*>(this);
  LiveObjects().insert(this);
}

Object::~Object() {
  // The moved list holds raw pointers, so the entry must go before the memory does.
  MovedObjects::Forget(*this);
  LiveObjects().erase(this);
}

const std::shared_ptr<Object* const>& Object::LifeToken() const {
  if (!lifeToken_) lifeToken_ = std::make_shared<Object* const>(const_cast<Object*>(this));
  return lifeToken_;
}

// The lookup comes first: the pointer is read only once it is known to be live. Null is never in
// the set and gives false.
bool Object::Exists(const Object* object) { return LiveObjects().count(object) && !object->IsDestroyed(); }

bool Object::Exists(const Transform* t) {
  if (!t || transformOffset < 0) return false;
  const Object* owner = OwnerOf(t);
  return Exists(owner) && &owner->transform == t;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActivity();
  if (ActiveInHierarchy()) Activate();
}

void Object::RefreshActivity() {
  bool active = activeSelf_ && (!parent_ || parent_->activeInHierarchy_);
  // Descendants depend on this object only through activeInHierarchy_, so an unchanged value ends
  // the walk here.
  if (active == activeInHierarchy_) return;
  activeInHierarchy_ = active;
  TellActivityChanged();
  for (Object* child : children_) child->RefreshActivity();
}

void Object::Watch(ObjectWatcher& watcher) {
  // The link sits in the watcher itself: adding it twice would loop the chain, and it can be in
  // only one object's chain at a time.
  for (ObjectWatcher* w = watchers_; w; w = w->nextWatcher_)
    if (w == &watcher) return;
  watcher.nextWatcher_ = watchers_;
  watchers_ = &watcher;
}

void Object::Unwatch(ObjectWatcher& watcher) {
  // Walks the links rather than the watchers, so removing the first one needs no special case.
  for (ObjectWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
    if (*link != &watcher) continue;
    *link = watcher.nextWatcher_;
    watcher.nextWatcher_ = nullptr;
    if (!watchers_) MovedObjects::Forget(*this);
    return;
  }
}

void Object::TellPoseChanged() const {
  for (ObjectWatcher* w = watchers_; w; w = w->nextWatcher_) w->PoseChanged();
}

void Object::TellActivityChanged() const {
  for (ObjectWatcher* w = watchers_; w; w = w->nextWatcher_) w->ActivityChanged();
}

void Object::Activate() {
  if (building_ || destroyed_ || !ActiveInHierarchy()) return;
  // Awake may add components and reallocate the vector, hence the index and the size read afresh
  // each round.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.awoken_ || c.destroyed_) continue;
    // Set before the call, so an Awake that leads back into Activate does not run twice.
    c.awoken_ = true;
    c.Awake();
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Activate();
}

void Object::FinishBuilding() {
  building_ = false;
  Activate();
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_) return;
  // Starts at the new parent itself, and throws before anything is changed.
  for (Object* p = parent; p; p = p->parent_)
    if (p == this) throw std::invalid_argument("an object cannot become its own descendant: " + name);
  // Read before relinking, while the old parent chain still applies.
  Vec3 pos = transform.GetPosition();
  float rot = transform.GetRotation();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  if (keepWorld) {
    transform.SetPosition(pos);
    transform.SetRotation(rot);
  }
  transform.MarkChanged();
  RefreshActivity();
  if (ActiveInHierarchy()) Activate();
}

// For "Arm/Hand", head is "Arm" and the search goes on in that child with "Hand". If that fails,
// the next sibling named "Arm" is tried.
Object* Object::FindChild(std::string_view childName) const {
  size_t slash = childName.find('/');
  std::string_view head = childName.substr(0, slash);
  for (Object* c : children_) {
    if (c->destroyed_ || c->name != head) continue;
    if (slash == std::string_view::npos) return c;
    if (Object* deeper = c->FindChild(childName.substr(slash + 1))) return deeper;
  }
  return nullptr;
}

std::string Object::Path() const { return parent_ ? parent_->Path() + "/" + name : name; }

Component* Object::AddComponent(std::unique_ptr<Component> c, ComponentType bareType) {
  std::type_index type = bareType.type;
  const ComponentType* t = ComponentRegistry::Instance().Find(type);
  if (!t) {
    // A type no table lists (tests, engine internals): it gets a bare description.
    bareType.name = type.name();
    ComponentRegistry::Instance().Add(std::move(bareType));
    // Looked up again because Attach keeps a pointer to the description, which must be the
    // registry's own entry and not the moved-from argument.
    t = ComponentRegistry::Instance().Find(type);
  }
  return Attach(std::move(c), *t);
}

Component* Object::AddComponentByName(std::string_view typeName) {
  const ComponentType* t = ComponentRegistry::Instance().Find(typeName);
  if (!t || !t->create) throw std::invalid_argument("unknown component '" + std::string(typeName) + "'");
  return Attach(t->create(), *t);
}

Component* Object::Attach(std::unique_ptr<Component> c, const ComponentType& type) {
  Component* raw = c.get();
  raw->object_ = this;
  raw->type_ = &type;
  raw->bornFrame_ = Time::frameCount;
  components_.push_back(std::move(c));
  SceneManager::Instance().Track(*raw);
  // Otherwise awoken_ stays false and a later Activate runs the Awake.
  if (!building_ && ActiveInHierarchy()) {
    raw->awoken_ = true;
    raw->Awake();
  }
  return raw;
}

void Object::DontDestroyOnLoad() {
  Object* root = this;
  while (root->parent_) root = root->parent_;
  SceneManager::Instance().MovePersistent(*root);
}

void Object::MarkPoseChanged() { transform.MarkChanged(); }
