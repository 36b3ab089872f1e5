#include "content/maps/maps.h"

#include "content/workshop/props.h"

namespace jovra {

namespace {

constexpr float kCameraZ = -10;

/// Where the camera starts on each map. The spawn menu covers the left third of a 4:3 screen, so what a map is about
/// lies right of the middle.
constexpr Vec2 kBladeStart{34.2f, 7};
constexpr Vec2 kDefaultStart{20, 2.4f};
constexpr Vec2 kFlatgrassStart{100, 2.4f};
constexpr Vec2 kHillsStart{22, 3.6f};
constexpr Vec2 kMountainStart{16, 2.6f};
constexpr Vec2 kSkateStart{22, 2.8f};
constexpr Vec2 kStairsStart{18, 2.6f};
constexpr Vec2 kTinyStart{4.15f, 5};
constexpr Vec2 kWaterStart{26.2f, 9.7f};

// Zoomed out, for maps whose point does not fit the usual view: the pair of rotors, and the whole courtyard.
constexpr float kBladeZoom = 7.5f;
constexpr float kTinyZoom = 9;

void AddRotor(Object& map, Vec2 axle, float angle, float degreesPerSecond) {
    map.AddChild("Post", axle)
        .Add<SpriteRenderer>(LoadSprite("maps/blade/post", {.pivot = {0.5f, 1}}), kGroundOrder - 2);

    Object& rotor = map.AddChild("Rotor", axle);
    rotor.tag = tags::Bound;
    rotor.SetLayer(layers::Ground);
    rotor.SetAngle(angle);
    rotor.Add<SpriteRenderer>(LoadSprite("maps/blade/rotor"), kGroundOrder + 3).flipX = degreesPerSecond > 0;
    rotor.Add<Body>(BodyType::Kinematic).SetAngularVelocity(degreesPerSecond);
    AddCollider(rotor, shapes::Box{8, 136, 284, 28}, Stuff::Metal);
    AddCollider(rotor, shapes::Box{136, 8, 28, 284}, Stuff::Metal);
    rotor.Add<AudioSource>(AudioSettings{
        .clip = "ambience/rotor", .volume = 0.4f, .loop = true, .playOnEnable = true, .followsTimeScale = true});
}

/// A factory hall, with two great rotors that turn toward each other in a pit.
Object& Blade() {
    const Profile floor =
        Profile(24).Level(-4).Wall(6).Level(28).Line({32, 0}).Level(41).Line({45, 6}).Level(78).Wall(24);
    Object& map = NewMap("Blade", "blade", floor, {.foot = {kBladeStart.x, 6}, .sun = std::nullopt});
    AddRotor(map, {33.9f, 4}, 0, -480);
    AddRotor(map, {39.1f, 4}, 45, 480);
    return map;
}

/// A long, flat yard between two walls.
Object& Default() {
    const Profile yard = Profile(8).Level(-12).Wall(0).Level(180).Wall(8);
    return NewMap("Default", "default", yard, {.foot = {kDefaultStart.x, 0}});
}

Object& Flatgrass() {
    return NewMap("Flatgrass", "flatgrass", Profile(0).Level(300), {.foot = {kFlatgrassStart.x, 0}});
}

Object& Hills() {
    Profile land(6);
    land.Level(-6).Slope({14, 1}).Level(24).Slope({36, 3.6f}).Slope({48, 0.4f}).Slope({66, 6}).Slope({78, 3.4f});
    land.Slope({92, 8}).Level(98).Slope({120, 0}).Level(128).Slope({138, 2}).Slope({146, 1}).Slope({172, 9});
    return NewMap("Hills", "hills", land,
                  {.foot = {kHillsStart.x, 0.9f}, .scale = 1.15f, .sun = Vec2(3, 5.1f), .climbs = true});
}

/// Ledges lead up the near side; the far side is nearly sheer.
Object& Mountain() {
    Profile rock(0);
    rock.Level(19).Line({24, 1.6f}).Line({30, 6}).Level(34).Line({37, 10}).Line({42, 13}).Line({45, 18}).Level(49);
    rock.Line({52, 23}).Line({57, 27}).Line({60, 33}).Line({63, 36}).Level(68).Line({70, 31}).Line({73, 28});
    rock.Line({76, 19}).Level(79).Line({82, 10}).Line({87, 6}).Line({90, 2}).Line({97, 0}).Level(130);
    return NewMap("Mountain", "mountain", rock,
                  {.foot = {kMountainStart.x, 0}, .scale = 0.9f, .sun = Vec2(-1.6f, 6), .climbs = true});
}

/// A half-pipe with a table, a spine, rollers, and a long drop into a jump.
Object& Skate() {
    Profile park(4);
    park.Level(11).Ramp({15.4f, 0}).Level(24).Line({26.4f, 1}).Level(29).Line({31.4f, 0}).Level(37).Ramp({40.6f, 2.6f});
    park.Level(41.2f).Ramp({44.8f, 0}).Level(50).Slope({53, 0.8f}).Slope({56, 0}).Slope({59, 0.8f}).Slope({62, 0});
    park.Level(66).Line({74, 2.4f}).Level(76).Wall(0).Level(82).Wall(2.4f).Ramp({89, 0}).Level(92).Ramp({106, 11});
    return NewMap("Skate", "skate", park, {.foot = {kSkateStart.x, 0}, .scale = 1.1f, .sun = Vec2(2.4f, 5.1f)});
}

/// Three flights up a stepped temple, and a steeper one down behind it.
Object& Stairs() {
    constexpr Vec2 kStep{0.8f, 0.5f};
    Profile temple(0);
    temple.Level(20).Steps(16, kStep).Level(37).Steps(16, kStep).Level(54).Steps(16, kStep).Level(76);
    temple.Steps(24, {1, -1}).Level(120);
    return NewMap("Stairs", "stairs", temple, {.foot = {kStairsStart.x, 0}, .sun = Vec2(1.2f, 4.4f), .climbs = true});
}

/// A walled courtyard that fits on one screen.
Object& Tiny() {
    const Profile court = Profile(5).Level(0).Wall(0).Level(14).Wall(5);
    return NewMap("Tiny", "tiny", court, {.foot = {kTinyStart.x, 0}, .sun = Vec2(3.6f, 4.9f)});
}

/// Two beaches, and between them shallows and a lagoon nine units deep.
Object& Water() {
    Profile shore(10);
    shore.Level(21).Slope({28, 7.6f}).Level(30).Slope({40, 0}).Level(62).Slope({74, 10}).Level(96);
    Object& map = NewMap("Water", "water", shore, {.foot = {kWaterStart.x, 9.5f}}, kBankOrder);
    AddPool(map, {{22, -0.5f}, {74, 9.5f}});
    return map;
}

MapLoader::KeyValuePair Entry(std::string name, Blueprint map, Vec2 start, Vec2 limit, float zoom = 0) {
    return {std::move(name), {[map]() -> Object& { return Shared(map); }, Vec3(start, kCameraZ), limit, zoom}};
}

} // namespace

Object& NewMap(std::string name, const std::string& key, const Profile& profile, const BackdropDesign& backdrop,
               int groundOrder) {
    Object& map = NewTemplate(std::move(name));
    map.tag = tags::Bound;
    map.Add<AudioSource>(AudioSettings{.clip = "ambience/" + key,
                                       .loop = true,
                                       .playOnEnable = true,
                                       .group = MixerGroup::Ambient,
                                       .spatialBlend = 0});
    AddBackdrop(map, "maps/" + key, backdrop);
    AddGround(map, "maps/" + key, profile, groundOrder);
    return map;
}

MapLoader& AddMapLoader(Object& object) {
    MapLoader& loader = object.Add<MapLoader>();
    loader.dropDownDebugMap = MapLoader::debugMap::Default;
    loader.KeyValuePairs = {
        Entry("Blade", Blade, kBladeStart, {78, 24}, kBladeZoom),
        Entry("Default", Default, kDefaultStart, {180, 60}),
        Entry("Flatgrass", Flatgrass, kFlatgrassStart, {300, 80}),
        Entry("Mountain", Mountain, kMountainStart, {130, 70}),
        Entry("Stairs", Stairs, kStairsStart, {120, 60}),
        Entry("Tiny", Tiny, kTinyStart, {14, 14}, kTinyZoom),
        Entry("Water", Water, kWaterStart, {96, 50}),
        Entry("Hills", Hills, kHillsStart, {176, 50}),
        Entry("Skate", Skate, kSkateStart, {112, 40}),
    };
    return loader;
}

} // namespace jovra
