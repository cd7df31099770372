#pragma once

#include <QImage>
#include <functional>
#include <memory>
#include <string_view>

// Pictures among the application's resources. Each accessor loads its picture on its first
// successful call and hands out the same shared picture for the rest of the run; while the
// picture cannot be loaded it answers none (nullptr) and tries again on the next call.
using SharedPicture = std::shared_ptr<const QImage>;

// The program's icon, beside the timed message and in the toast.
SharedPicture appIconVelmoraPrint();
// The About box's 64 x 64 picture.
SharedPicture Icon64();

namespace ProgramPictures {

// Opens a picture resource by name; a null image when there is none.
using ResourceLoader = std::function<QImage(std::string_view name)>;

// The built-in resources ("appIconVelmoraPrint", "Icon64"), drawn when first asked for.
QImage LoadBuiltInResource(std::string_view name);

// Replaces the resource loader (tests: count loads, or make a picture go missing) and empties
// both caches; an empty loader puts the built-in one back.
void SetResourceLoader(ResourceLoader loader);

}  // namespace ProgramPictures
