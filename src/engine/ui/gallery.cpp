/*
 * Builds a full-screen picture browser and reports the chosen file. PickPicture subscribes the
 * asker and calls Build, which makes the window once and then shows the starting folder. Each move
 * between folders goes through Show, which replaces the whole grid and starts a task that fills in
 * the thumbnails. Picking and cancelling both close the gallery, but only picking raises onPicked.
 */
#include "engine/ui/gallery.h"

#include "engine/core/world.h"
#include "engine/io/folders.h"
#include "engine/io/picture.h"
#include "engine/render/sprite.h"
#include "engine/ui/builders.h"

#include <cctype>

namespace jovra::ui {
namespace {

constexpr Vec2 kTileSize{270, 280};
constexpr float kTilePadding = 14;
constexpr int kThumbnailSide = 256;
/// Photographs still get a thumbnail; anything larger is listed without one.
constexpr int kLargestPreviewedSide = 4608;

bool IsPictureFile(const Path& file) {
    std::string extension = file.extension().string();
    // Lower case lets ".JPG" match too. The cast to unsigned char is needed because std::tolower
    // is undefined for negative values, which a plain char may hold.
    for (char& letter : extension) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return extension == ".png" || extension == ".jpg" || extension == ".jpeg";
}

SpritePtr LoadThumbnail(const Path& file) {
    const std::optional<Picture> picture = ReadPicture(file, kLargestPreviewedSide);
    if (!picture) return {};
    const Texture full(*picture);
    // Rounded up, so that the longer side never exceeds kThumbnailSide. A picture of 4000 by 3000
    // gets (4000 + 255) / 256 = 16 and becomes 250 by 187.
    const int stride = (std::max(full.Width(), full.Height()) + kThumbnailSide - 1) / kThumbnailSide;
    // The shorter side of a very long picture can divide down to 0, as 10 / 18 does, so at least
    // one texel is kept.
    const auto small =
        std::make_shared<Texture>(std::max(1, full.Width() / stride), std::max(1, full.Height() / stride));
    // Takes one texel out of each stride by stride square, with no averaging.
    for (int y = 0; y < small->Height(); ++y)
        for (int x = 0; x < small->Width(); ++x) small->SetTexel(x, y, full.GetTexel(x * stride, y * stride));
    // A picture that already fits has stride 1 and is not smoothed.
    return MakeSprite(small, {.smooth = stride > 1});
}

class Gallery : public Component {
public:
    Event<const Path&> onPicked;

    void Build() {
        AddBackdrop(Owner(), "Backdrop");
        Image& panel = Place(AddPanel(Owner(), "Gallery Window"), kFill, {120, 60});
        panel.shape.fill = theme::kWindow;
        MakeColumn(panel, {.spacing = theme::kMargin, .padding = 32});

        Object& header = AddRow(panel, {.spacing = theme::kMargin});
        up_ = AddIconButton(header, "Up", "arrow-left");
        up_->onClick.Bind(*this,
                          [](Gallery& gallery) { gallery.Show(gallery.folder_.parent_path(), gallery.depth_ - 1); });
        title_ = Flex(AddTitle(header, ""));
        AddButton(header, "Cancel").onClick.Bind(*this, &Gallery::Close);

        view_ = Flex(AddScrollColumn(panel, "Pictures"));
        emptyNote_ = Place(AddParagraph(*view_, "", Align::Centre), kFill, Vec2(theme::kMargin));
        emptyNote_->color = theme::kMutedText;
        // Show writes to the button, title, note and view made above, so it has to come last.
        Show(Folders().pictures, 0);
    }

private:
    struct Tile {
        Path file;
        Ref<Image> preview;
    };

    // The depth counts levels below the starting folder. At 0 the up button is inactive, so
    // browsing cannot climb above that folder.
    void Show(Path folder, int depth) {
        folder_ = std::move(folder);
        depth_ = depth;
        up_->Owner().SetActive(depth > 0);
        title_->text = depth > 0 ? folder_.filename().string() : "Choose a picture";

        // The running task still writes to the previews of the old grid, so it ends before they
        // go.
        StopTasks();
        // An inactive grid is left out of layout at once, whenever Destroy takes effect.
        if (grid_) grid_->SetActive(false);
        Destroy(grid_);
        grid_ = AddGrid(view_->content, kTileSize);
        view_->ScrollToStart();

        for (const Path& inside : ListFolders(folder_)) {
            Image& preview = AddTile(inside, [inside, depth](Gallery& gallery) { gallery.Show(inside, depth + 1); });
            AddIcon(preview, "folder", 160, theme::kAccent);
        }
        std::vector<Tile> tiles;
        for (const Path& file : ListFiles(folder_))
            if (IsPictureFile(file))
                tiles.push_back({file, AddTile(file, [file](Gallery& gallery) { gallery.Pick(file); })});
        // Subfolders count as children too, so a folder that holds only folders shows no note.
        emptyNote_->text = grid_->ChildCount() > 0 ? "" : "No PNG or JPEG pictures in\n" + folder_.string();
        Run(LoadThumbnails(std::move(tiles)));
    }

    template <class Action>
    Image& AddTile(const Path& path, Action action) {
        const std::string name = path.filename().string();
        Button& tile = AddBlankButton(grid_, name, kTileSize);
        tile.onClick.Bind(*this, std::move(action));
        MakeColumn(tile, {.spacing = 8, .padding = kTilePadding});
        // Being flexible, the preview gets the height that the caption leaves. The caller fills
        // it: folders with an icon at once, files through LoadThumbnails.
        Image& preview = Flex(AddImage(tile, "Preview", nullptr, Vec2(0)));
        AddLabel(tile, name, {.size = theme::kCaptionSize, .align = Align::Centre});
        return preview;
    }

    /// One a frame, so that the list can be scrolled meanwhile.
    static Task LoadThumbnails(std::vector<Tile> tiles) {
        // The tiles are taken by value because the task outlives the call in Show; the coroutine
        // keeps its own copy across each wait.
        for (const Tile& tile : tiles) {
            // Waiting comes first, so no picture is read during the call to Show itself.
            co_await NextFrame();
            tile.preview->sprite = LoadThumbnail(tile.file);
            // A file without a thumbnail keeps its tile and can still be picked.
            if (!tile.preview->sprite) AddIcon(tile.preview, "image-broken-variant", 120, theme::kMutedText);
        }
    }

    void Pick(const Path& file) {
        Close();
        onPicked.Raise(file);
    }

    void Close() {
        Owner().SetActive(false);
        Destroy(Owner());
    }

    Path folder_;
    int depth_ = 0;
    Ref<Button> up_;
    Ref<Label> title_;
    Ref<Label> emptyNote_;
    Ref<ScrollView> view_;
    Ref<Object> grid_;
};

} // namespace

void PickPicture(Component& asker, std::function<void(const Path&)> onPicked) {
    auto& gallery = AddScreenCanvas({}, "Gallery", theme::kGalleryOrder).Add<Gallery>();
    gallery.onPicked.Subscribe(asker, std::move(onPicked));
    gallery.Build();
}

} // namespace jovra::ui
