// A JSON value parsed on the shared worker pool (the large texts: table files), handed to the
// main thread when done. The parse itself is SocketJSONObject's; this only moves it off the frame.
#pragma once

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "base/SocketJSONObject.h"
#include "engine/WorkerPool.h"

namespace SocketJSONAsync {

// Vets the text on the worker before the parse and returns the part to parse; throwing fails the
// task with the exception's text.
using Vet = std::function<std::string_view(std::string_view)>;

// Parses text with the default limits on the pool; then(TaskResult<Ptr>) runs on the main thread
// unless token was cancelled. The value is touched by the worker only until it is handed over.
// False when the pool refused the work (then is not called).
template <class Then>
bool asyncCreate(std::string text, Then then, engine::CancellationToken token = {}, Vet vet = {},
                 engine::WorkerPool& pool = engine::WorkerPool::Shared()) {
    return pool.RunAsync(
        [text = std::move(text), vet = std::move(vet)]() {
            std::string_view view(text);
            if (vet) view = vet(view);
            SocketJSONObject::Ptr value = SocketJSONObject::Create(view);
            if (!value) throw std::runtime_error("the text gave no JSON value");
            return value;
        },
        std::move(then), std::move(token));
}

}  // namespace SocketJSONAsync
